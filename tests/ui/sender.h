#pragma once

// A learner at the sending window over the shipped data, on the virtual clock: keys of the
// keyboard pressed and let go, and a text keyed with the straight key at a chosen speed.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <functional>
#include <string>
#include <vector>

#include "course/coursefiles.h"
#include "learner.h"
#include "sending/sendwindow.h"

namespace velu::test {

constexpr int kDitMs = 100;  // the speed of the tone settings of the record: 60 Bpm

struct Sender : test::Learner {
  explicit Sender(const std::function<void(const TempDir&)>& before = {})
      : test::Learner(4, 3, before) {}
  TSendWindow* Open() {
    Form.Geben1->trigger();
    return Form.SendWindow;
  }
  TSendWindow& Win() { return *Form.SendWindow; }
  void Choose(QComboBox* cb, int index) {
    cb->setCurrentIndex(index);
    emit cb->activated(index);
  }
  // A key of the keyboard pressed or let go in the sending window.
  void KeyEvent(bool press, int key, quint32 native = 0, bool repeat = false) {
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 0, native, 0,
                QString(), repeat);
    QApplication::sendEvent(Win().KeyArea, &e);
  }
  void Space(bool press, bool repeat = false) { KeyEvent(press, Qt::Key_Space, 0, repeat); }
  std::string Pattern(char c) {
    const course::CharTable& t = Form.S.Charset.Chars;
    std::string p;
    for (const char x : t.CodeList[course::PosIn(c, t.CharList)])
      if (x == '.' || x == '-') p += x;
    return p;
  }
  // Keys a text (code page) with the straight key at a dit of ditMs, beginning now; returns
  // the clock time of each key-down and key-up.
  // stretch: each mark's and space's length by its number in the text, as a hand keys it.
  std::vector<std::int64_t> KeyText(const std::string& text, int ditMs = kDitMs,
                                    const std::function<double(int)>& stretch = {}) {
    int n = 0;
    const auto ms = [&](int dits) {
      return static_cast<std::int64_t>(dits * ditMs * (stretch ? stretch(n++) : 1.0));
    };
    std::vector<std::int64_t> edges;
    for (const char c : text) {
      if (c == ' ') {
        Clock.Advance(ms(4));
        continue;
      }
      for (const char e : Pattern(c)) {
        edges.push_back(Clock.NowMs());
        Space(true);
        Clock.Advance(ms(e == '-' ? 3 : 1));
        edges.push_back(Clock.NowMs());
        Space(false);
        Clock.Advance(ms(1));
      }
      Clock.Advance(ms(2));
    }
    return edges;
  }
  QString Decoded() { return Win().DecodedLabel->text(); }
  // Another character of the lesson than c.
  char Other(char c) {
    for (const char x : Form.S.Course.LektChars)
      if (x != c && x != ' ' && !Pattern(x).empty()) return x;
    return c;
  }
};

}  // namespace velu::test
