#pragma once

#include <string>

#include "files/codepage.h"

class QPlainTextEdit;
class QString;

namespace velu::plaintext {

// The memo as plain-text practice uses it. Its text is read as code-page bytes, one byte for
// each memo character (a character the code page lacks reads as "?"), so that a byte's index
// is the memo position.
std::string MemoBytes(const QPlainTextEdit& memo, CodePage cp);
void SetMemoText(QPlainTextEdit& memo, const std::string& bytes, CodePage cp);
// Moves the caret to the end of the memo (dropping any selection) and types there.
void TypeAtMemoEnd(QPlainTextEdit& memo, const std::string& bytes, CodePage cp);
void TypeIntoMemo(QPlainTextEdit& memo, const QString& text);
// Selects length characters from start, kept within the text.
void SelectInMemo(QPlainTextEdit& memo, int start, int length);
// Marks the character at pos, or the whole notation that begins there; MarkShift grows by the
// notation's characters beyond its first.
void MarkInMemo(QPlainTextEdit& memo, CodePage cp, int pos, int& MarkShift);

}  // namespace velu::plaintext
