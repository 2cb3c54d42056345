#pragma once

#include <functional>

class QCheckBox;
class QRadioButton;

namespace velu {

class TAForm;

// The click handlers of radio buttons and check boxes follow the button's state, whoever
// changes it, so the program checks a button simply with setChecked and the handler comes
// with it, at once and before setChecked returns; the course navigation builds on this.
//
// A radio button's handler runs each time the button becomes checked, by the learner or by
// the program, and never when it was checked already.
void WireRadioClick(TAForm* form, QRadioButton* button, std::function<void()> handler);
// A check box's handler runs on every change of its state, by the learner or by the program;
// setting the state it already has runs nothing.
void WireCheckClick(TAForm* form, QCheckBox* box, std::function<void()> handler);

}  // namespace velu
