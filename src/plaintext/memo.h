#pragma once

#include <string>

namespace velu {

class TAForm;

namespace plaintext {

// The memo as plain-text practice uses it. Its text is read as code-page bytes, one byte for
// each memo character (a character the code page lacks reads as "?"), so that a byte's index
// is the memo position.
std::string MemoBytes(const TAForm& F);
void SetMemoText(TAForm& F, const std::string& bytes);
// Moves the caret to the end of the memo (dropping any selection) and types there.
void TypeAtMemoEnd(TAForm& F, const std::string& bytes);
// Marks the character at pos, or the whole notation that begins there; MarkShift grows by the
// notation's characters beyond its first.
void MarkInMemo(TAForm& F, int pos);

}  // namespace plaintext
}  // namespace velu
