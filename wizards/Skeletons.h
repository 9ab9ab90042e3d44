#pragma once
// Texts written into a new document by the New chooser, and where the caret goes.
#include <QString>

// Document type line, HTML, HEAD with an empty TITLE, BODY with one empty line; every line
// ends in CR LF, the last one too. It is inserted like any other markup.
QString StructuralSkeleton();

// Page without a body, ready for a frameset: three empty lines between the head and
// "</HTML>", no line end after "</HTML>". Written as the whole text of a new document.
QString FrameSkeleton();

// Caret position in FrameSkeleton() (CR LF counted as two): the start of the first empty
// line, where the Frame Builder inserts its frameset. Never between a CR and its LF.
constexpr int kFrameSkeletonCaret = 57;
