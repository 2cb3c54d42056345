// Stage 4: writing the heard groups, and its check pass "Prüfen".
#include "app/aunit.h"

namespace velu {

// The writing run is not built yet: Start in exercise 4 locks the controls, shows the stage and
// sends nothing until Stop.
void TAForm::WriteStart() { ArrangeStageIcons(); }

void TAForm::CheckPassStart() {}

}  // namespace velu
