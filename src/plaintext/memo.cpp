/*
 * Translates between the memo's text and code-page bytes, and moves its caret and selection.
 * Reading keeps one byte per memo position, which lets MarkInMemo look for a notation in the bytes
 * and select it by the same index.
 */
#include "plaintext/memo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "app/display.h"
#include "plaintext/sending.h"

namespace velu::plaintext {

std::string MemoBytes(const QPlainTextEdit& memo, CodePage cp) {
  const QString text = memo.toPlainText();
  std::string bytes;
  bytes.reserve(text.size());
  for (const QChar ch : text) {
    const std::string b = Utf8ToCodePage(QString(ch).toStdString(), cp);
    // Anything that does not convert to exactly one byte becomes "?", or later positions would
    // shift.
    bytes += b.size() == 1 ? b[0] : '?';
  }
  return bytes;
}

void SetMemoText(QPlainTextEdit& memo, const std::string& bytes, CodePage cp) {
  memo.setPlainText(ScreenText(bytes, cp));
  SelectInMemo(memo, 0, 0);
}

void TypeAtMemoEnd(QPlainTextEdit& memo, const std::string& bytes, CodePage cp) {
  TypeIntoMemo(memo, ScreenText(bytes, cp));
}

void TypeIntoMemo(QPlainTextEdit& memo, const QString& text) {
  QTextCursor c = memo.textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(text);
  memo.setTextCursor(c);
}

void SelectInMemo(QPlainTextEdit& memo, int start, int length) {
  // The count includes the final paragraph separator, so an empty memo gives 0.
  const int last = memo.document()->characterCount() - 1;
  start = std::clamp(start, 0, last);
  QTextCursor c = memo.textCursor();
  c.setPosition(start);
  c.setPosition(std::min(start + length, last), QTextCursor::KeepAnchor);
  memo.setTextCursor(c);
}

void MarkInMemo(QPlainTextEdit& memo, CodePage cp, int pos, int& MarkShift) {
  const int n = NotationLengthAt(MemoBytes(memo, cp), static_cast<std::size_t>(std::max(pos, 0)));
  const int length = std::max(n, 1);
  SelectInMemo(memo, pos, length);
  // "<SK>" adds 3, a single character 0.
  MarkShift += length - 1;
}

}  // namespace velu::plaintext
