#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QRadioButton;

namespace velu {

class TAForm;

// Runs fn for the signal through the form's guard, so an error in a handler is shown as a
// message and that handler is abandoned; an exception never leaves the slot.
template <typename Form, typename Obj, typename Signal, typename Fn>
void Wire(Form* form, Obj* sender, Signal signal, Fn fn) {
  QObject::connect(sender, signal, form,
                   [form, fn](auto&&... args) { form->Guard([&] { fn(args...); }); });
}

// The click handlers of radio buttons and check boxes follow the button's state, whoever
// changes it: the handler comes at once and before the change returns; the course navigation
// builds on this. The program says which it means by checking through one of the two helpers
// below, never by a bare setChecked.
//
// A radio button's handler runs each time the button becomes checked, by the learner or by
// the program, and never when it was checked already.
void WireRadioClick(TAForm* form, QRadioButton* button, std::function<void()> handler);
// A check box's handler runs on every change of its state, by the learner or by the program;
// setting the state it already has runs nothing.
void WireCheckClick(TAForm* form, QCheckBox* box, std::function<void()> handler);

// Checks (or unchecks) a radio button or check box with its handler, as the convention has it:
// a radio button's handler runs when it was not checked before, a check box's on every change.
void CheckWithHandler(QAbstractButton* button, bool checked = true);
// Checks (or unchecks) it without running any handler.
void CheckQuietly(QAbstractButton* button, bool checked = true);

}  // namespace velu
