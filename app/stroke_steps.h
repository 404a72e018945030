#pragma once
// Strokes: what a held hill key and a drag of the left button do along the
// whole pointer trail (app/pointer_trail.h), frame by frame.
//
// A hill stroke lasts from the frame that takes its key's press to the one
// that takes its release. It edits around the cell under every mouse
// position reported after the press and before the release, in order, and
// in a frame without a new position around the cell under the mouse, as
// the held key always did. Repeating an edit at one cell changes nothing
// more, so the result depends on the positions alone, not on when frames
// run between them.
//
// A paint stroke lasts from the frame that takes a left press to the one
// that takes its release (or that finds the button no longer held, when it
// was released outside the view). With a letter key held, every square the
// mouse passes over is painted with the letter's word, the squares between
// two reported positions too, along the straight line between them. With
// Ctrl held at the press, the stroke paints nothing on the way and fills the
// rectangle of squares between the press and the release, with the letter
// held at the release. With Shift held at the press the stroke is a pick:
// nothing is painted after the press. Every square is painted at its mirror
// images too.
//
// Each stroke is one step of the edit history, with everything it does at
// the mirror images: a paint stroke from its press to its release, a hill
// stroke from its key's press to the release of the last hill key (and of
// a paint stroke made meanwhile, which is part of it).

#include <cstdint>

#include "platform/surface.h"

namespace tesk {

enum class PaintStrokeKind : uint32_t { kNone, kPick, kLine, kRectangle };

// The left press that the frame takes starts a stroke of this kind.
void BeginPaintStroke(PaintStrokeKind kind);
// The frame's part of the stroke: the squares along the positions of the
// trail, and at the release the end of the stroke (and the rectangle).
void ContinuePaintStroke();
// The Ctrl drag's outline of the rectangle it will fill, into the frame.
void DrawPaintStrokeGuide(Surface& frame);

// The hill stroke around the keyboard step's key commands: call
// NoteHillKeyDown after HandleKeyDown with what was armed before it, then
// FinishReleasedHillStroke before HandleKeyUp, then HillStrokeSteps.
void NoteHillKeyDown(bool lowerArmedBefore, bool raiseArmedBefore);
void FinishReleasedHillStroke();
void HillStrokeSteps();

// The stroke in progress, for tests.
PaintStrokeKind PaintStrokeInProgress();
void ResetStrokes();

}  // namespace tesk
