#pragma once
// The text of a message box cut so that the box stands whole on its screen
// whatever the text quotes: a file's name or line of 50 000 characters, or
// a file's many lines. Qt's message box wraps its text at a width it takes
// from the screen, but grows as high as the wrapped text; so a paragraph
// (a line of the text) that would wrap into more lines than a message
// needs is cut in its middle with "…", keeping its start (what the message
// says of it) and its end (the file's name at the end of a path), and a
// text of more lines than the screen holds keeps its first and last lines
// with a line "…" between them. A text that fits is left as it is.

#include <QFont>
#include <QRect>
#include <QString>

namespace platform {

// The most wrapped lines one paragraph keeps.
inline constexpr int kMessageParagraphLines = 6;

// The text (lines broken by LF) as a message box in font shows it whole on
// a screen whose free area is area.
QString MessageTextFor(const QString& text, const QFont& font, const QRect& area);

// The width at which the box wraps its text there, taken narrow (the box's
// icon and margins aside), and the lines of text the box's height leaves
// room for under its title bar and above its buttons.
int MessageWrapWidth(const QRect& area);
int MessageLinesRoom(const QFont& font, const QRect& area);

}  // namespace platform
