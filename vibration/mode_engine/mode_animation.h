#pragma once
// What the mode picture, its animation and its AVI film compute without a
// window: which elements the mode shape moves, where a node of the shape
// lies at a frame, the frames' factors, the frame delay, and the names of
// the AVI frame files, which are the only files the film command deletes.

#include <optional>
#include <string>
#include <vector>

#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

// Every member of the structure moves with the mode shape; only the joints'
// links (which the picture does not draw as members) are left out.
bool MovesWithMode(const ModelElem& e);

// The displaced position of a node component: P + d / Dmax × f × U ×
// factor, d the chosen mode's translation (its sign already applied), Dmax
// the largest resultant of the mode (a zero one taken as f), f the
// deformation size, U the picture's base unit. At factor 1 the node of
// Dmax moves exactly f·U.
double DisplacedCoordinate(double p, double d, double dMax, double f, double unit, double factor);

// The on-screen animation's frames of one cycle: k = 50 … −50, then −50 …
// 50 (202 frames, the extremes twice), as factors k / 50.
std::vector<double> AnimationCycleFactors();

// The film's N frames: one period as a triangle wave, frame factor 4k/N
// (N = 4: 0, 1, 0, −1).
std::vector<double> AviFrameFactors(int frames);

// The frame delay of the animation in milliseconds from the text of its box
// or of the settings file: its leading number, held to 0 … 10000.
int FrameDelayMs(const std::string& text);
inline constexpr int kMaxFrameDelayMs = 10000;

// A frame prefix the film command may use: letters, digits, "_" and "-"
// only (no folder, no wildcard), at most 64 characters.
bool IsValidFramePrefix(const std::string& prefix);
// The file name of frame i: prefix + "_" + four digits + ".bmp".
std::string AviFrameFileName(const std::string& prefix, int frame);
// Of the names in a folder, those the film command deletes before it
// writes its frames: exactly prefix + "_" + four digits + ".bmp" (any
// letter case of the extension), nothing else; none for an invalid prefix.
std::vector<std::string> OldAviFrames(const std::string& prefix, const std::vector<std::string>& names);

}  // namespace vibration::mode
