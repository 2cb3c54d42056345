#pragma once

#include "app/aunit.h"
#include "platform/virtualwave.h"
#include "support/fakedialogs.h"
#include "support/virtualclock.h"

namespace velu::test {

// A fresh main window on a virtual clock and a virtual wave device; its messages are recorded,
// never shown. Needs a QApplication (window tests) and is not shown until a test shows it.
struct FormFixture {
  VirtualClock Clock;
  VirtualWaveDevice Wave{Clock};
  FakeDialogs Dialogs;
  TAForm Form{Platform{Clock, Wave, Dialogs}};
};

}  // namespace velu::test
