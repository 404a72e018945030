#pragma once
// The GUI toolkit of the platform layer.

namespace tesk {

// Starts the toolkit for this process unless it runs already. Fonts (text in
// a drawing context) and windows need it.
void StartToolkit();

}  // namespace tesk
