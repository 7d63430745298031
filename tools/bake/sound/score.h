// A piece of sound as content writes it down: tracks of notes in numbered notation.
#pragma once

#include <vector>

namespace lumora {

class Node;

// Times are in seconds, pitches in MIDI keys, levels in decibels.
struct Score {
  static constexpr int kBeatsPerBar = 4;
  static constexpr int kDrumKit = -1;

  struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
    bool slide = false;  // pressed up from a tone below, as on a zither
  };

  struct Track {
    int program = 0;  // General MIDI, from 0, or kDrumKit
    float level = 0;
    float pan = 0;
    float reverb = 0;
    float vibrato = 0;
    float bend = 0;  // semitones that each note glides over its length
    std::vector<Note> notes;
  };

  // Throws a ContentError at the first mistake.
  static Score Read(const Node& node);

  double barSeconds = 0;
  double length = 0;  // of a loop, or to the end of the last note
  bool loops = false;
  int gridPerBar = 0;
  double tail = 0;  // how long the last notes may ring on
  float peak = 0;
  float cutoffHz = 0;
  std::vector<Track> tracks;
};

}  // namespace lumora
