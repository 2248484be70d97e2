#pragma once

class QString;

namespace corvanta {

// Tells the user, over the window in front and without waiting for an
// answer, that the document at `path` could not be opened, and where it lies.
// When the message closes, the keyboard goes back to that window.
void TellDocumentNotOpened(const QString& path);

} // namespace corvanta
