// Checking a radio button or a check box from the program: with its handler, as the learner's
// click would run it, or quietly.
#include "app/conventions.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

#include "support/formfixture.h"

using namespace velu;

// Runs a table of checking steps on two radio buttons and a check box, comparing the handlers'
// call counts after each step.
class ConventionsTest : public QObject {
  Q_OBJECT
 private slots:
  void CheckingSaysWhetherTheHandlerRuns() {
    test::FormFixture F;
    F.Load();
    int radio = 0, box = 0;
    auto* r = new QRadioButton(&F.Form);
    auto* other = new QRadioButton(&F.Form);
    auto* c = new QCheckBox(&F.Form);
    WireRadioClick(&F.Form, r, [&] { ++radio; });
    WireCheckClick(&F.Form, c, [&] { ++box; });
    struct Case {
      const char* what;
      std::function<void()> act;
      // Running totals since the first row, so the order of the rows matters.
      int radio, box;
    };
    const Case cases[] = {
        {"radio with its handler", [&] { CheckWithHandler(r); }, 1, 0},
        {"radio already checked", [&] { CheckWithHandler(r); }, 1, 0},
        {"another radio", [&] { CheckWithHandler(other); }, 1, 0},
        {"radio quietly", [&] { CheckQuietly(r); }, 1, 0},
        {"box with its handler", [&] { CheckWithHandler(c); }, 1, 1},
        {"box unchecked with its handler", [&] { CheckWithHandler(c, false); }, 1, 2},
        {"box quietly", [&] { CheckQuietly(c); }, 1, 2},
        {"box unchanged", [&] { CheckWithHandler(c); }, 1, 2},
    };
    for (const Case& k : cases) {
      k.act();
      QVERIFY2(radio == k.radio && box == k.box, k.what);
    }
    // The quiet rows made the last change to both, so this proves they did check the buttons.
    QVERIFY(r->isChecked() && c->isChecked());
  }
};

QTEST_MAIN(ConventionsTest)
#include "conventions_test.moc"
