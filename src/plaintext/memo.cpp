#include "plaintext/memo.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "app/aunit.h"
#include "app/display.h"
#include "plaintext/sending.h"

namespace velu::plaintext {

std::string MemoBytes(const TAForm& F) {
  const QString text = F.GBMemo->toPlainText();
  const CodePage cp = F.LangCodePage();
  std::string bytes;
  bytes.reserve(text.size());
  for (const QChar ch : text) {
    const std::string b = Utf8ToCodePage(QString(ch).toStdString(), cp);
    bytes += b.size() == 1 ? b[0] : '?';
  }
  return bytes;
}

void SetMemoText(TAForm& F, const std::string& bytes) {
  F.GBMemo->setPlainText(ScreenText(bytes, F.LangCodePage()));
  F.SelectInMemo(0, 0);
}

void TypeAtMemoEnd(TAForm& F, const std::string& bytes) {
  F.TypeIntoMemo(ScreenText(bytes, F.LangCodePage()));
}

void MarkInMemo(TAForm& F, int pos) {
  const int n = NotationLengthAt(MemoBytes(F), static_cast<std::size_t>(std::max(pos, 0)));
  const int length = std::max(n, 1);
  F.SelectInMemo(pos, length);
  F.S.Text.MarkShift += length - 1;
}

}  // namespace velu::plaintext
