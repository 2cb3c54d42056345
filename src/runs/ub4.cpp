// Stage 4: writing the heard groups, and its check pass "Prüfen".
#include "app/aunit.h"

namespace velu {

// The writing run is not built yet: Start in exercise 4 locks the controls and starts nothing
// until Stop.
void TAForm::WriteStart() {}

void TAForm::CheckPassStart() {}

}  // namespace velu
