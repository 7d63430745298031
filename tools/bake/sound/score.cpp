/*
 * Parses a sound's node into a Score, failing at the node where a mistake stands. Read settles the
 * bar length, the loop and the other settings first, because AddTrack places and checks its notes
 * by them. PhraseReader turns a line of notation into notes timed from the start of the phrase,
 * and AddPhrase copies these to each bar where the phrase is played. A loop has a fixed length
 * that phrases must fit, while any other sound grows to the end of its last phrase.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/node.h"

namespace lumora {
namespace {

constexpr int kDefaultKey = 62;  // The D above middle C: all the game's sound shares one scale.
// Semitones above the key for degrees 1 to 7, a major scale: with the key at 62, degree 5 is 62 +
// 7 = 69.
constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kNormalVelocity = 92;
constexpr int kAccentVelocity = 118;
constexpr int kSoftVelocity = 66;
constexpr int kRollVelocityDrop = 20;
// The time aimed at for one stroke of a roll; Release adjusts it so that a whole number of strokes
// fills the note.
constexpr double kRollSeconds = 0.067;
constexpr double kLoopTailSeconds = 4;

// A General MIDI program under the name of the part it plays here.
constexpr std::pair<std::string_view, int> kInstruments[] = {
    {"celesta", 8},  {"glockenspiel", 9},     {"vibraphone", 11},   {"marimba", 12},
    {"bell", 14},    {"dulcimer", 15},        {"bass", 32},         {"harp", 46},
    {"timpani", 47}, {"strings", 48},         {"slow-strings", 49}, {"choir", 52},
    {"horn", 60},    {"flute", 73},           {"pan-flute", 75},    {"lute", 106},
    {"zither", 107}, {"kalimba", 108},        {"woodblock", 115},   {"big-drum", 116},
    {"breath", 121}, {"kit", Score::kDrumKit}};

int ProgramOf(const Node& instrument) {
  for (const auto& [name, program] : kInstruments) {
    if (name == instrument.Text()) return program;
  }
  instrument.Fail(fmt::format("there is no instrument \"{}\"", instrument.Text()));
}

// Reads a line of bars. A bar shares its time evenly among its steps, as do brackets within it.
class PhraseReader {
 public:
  // Bar lines separate bars and do not close them, so a "|" at the very end opens one more bar,
  // which fails for being empty.
  PhraseReader(const Node& text, int key, double barSeconds) : text_(text), key_(key) {
    std::string_view rest = text.Text();
    for (bool more = true; more; ++bars_) {
      const size_t end = rest.find('|');
      ReadSteps(rest.substr(0, end), bars_ * barSeconds, barSeconds);
      more = end != rest.npos;
      rest.remove_prefix(more ? end + 1 : 0);
    }
    // Notes held to the end of the text have no later step to end them.
    Release();
  }

  int bars() const { return bars_; }
  const std::vector<Score::Note>& notes() const { return notes_; }

 private:
  // Cuts at spaces outside brackets, so "1 [2 3] 4" gives three steps. The loop runs one place
  // past the end, where a made-up space closes the last step. It stops as soon as a bracket closes
  // that was never opened.
  std::vector<std::string_view> Split(std::string_view group) const {
    std::vector<std::string_view> steps;
    int depth = 0;
    size_t begin = 0;
    for (size_t i = 0; i <= group.size() && depth >= 0; ++i) {
      const char c = i < group.size() ? group[i] : ' ';
      depth += (c == '[') - (c == ']');
      if (depth != 0 || !std::isspace(static_cast<unsigned char>(c))) continue;
      if (i > begin) steps.push_back(group.substr(begin, i - begin));
      begin = i + 1;
    }
    if (depth != 0) Fail("brackets do not match");
    if (steps.empty()) Fail("nothing is written");
    return steps;
  }

  void ReadSteps(std::string_view group, double start, double length) {
    const std::vector<std::string_view> steps = Split(group);
    // In a bar of 2 seconds, "1 [2 3] 4 ." gives each step 0.5 seconds, and the 2 and 3 share
    // theirs at 0.25 each.
    length /= steps.size();
    for (std::string_view step : steps) {
      if (step.starts_with('[') && step.ends_with(']')) {
        ReadSteps(step.substr(1, step.size() - 2), start, length);
      } else if (step == "-") {
        // Lengthens whatever still sounds, even across a bar line or bracket. After a rest nothing
        // is held, so the silence just goes on.
        for (Score::Note& note : held_) note.length += length;
      } else {
        // A rest or a new chord ends the notes before it; this must come before ReadChord, which
        // adds to the same list.
        Release();
        if (step != ".") ReadChord(step, start, length);
      }
      start += length;
    }
  }

  // Reads degrees joined by "+", each with its octave marks. With the key at 62, "1+3'" gives 62
  // and 62 + 4 + 12 = 78. The slide, the accent and the roll apply to the whole chord, whichever
  // degree they are written at.
  void ReadChord(std::string_view step, double start, double length) {
    Score::Note shape{start, length, 0, kNormalVelocity};
    std::vector<int> keys;
    bool wantsDegree = true;
    for (const char c : step) {
      if (wantsDegree && c >= '1' && c <= '7') {
        keys.push_back(key_ + kScale[c - '1']);
        wantsDegree = false;
      } else if (wantsDegree && c == '/') {
        shape.slide = true;
      } else if (wantsDegree) {
        // Leaves wantsDegree set, which the check after the loop reports.
        break;
      } else if (c == '\'' || c == ',') {
        keys.back() += c == ',' ? -12 : 12;
      } else if (c == '!' || c == '?') {
        shape.velocity = c == '!' ? kAccentVelocity : kSoftVelocity;
      } else if (c == '~') {
        rolled_ = true;
      } else {
        // Set before the character is tested, so that an unknown one and a "+" with nothing after
        // it are both refused below.
        wantsDegree = true;
        if (c != '+') break;
      }
    }
    if (wantsDegree) Fail(fmt::format("\"{}\" is not a note", step));
    for (const int key : keys) {
      // The range of MIDI keys. Octave marks, the track's octave and its key have all been added
      // by now.
      if (key < 0 || key > 127) Fail(fmt::format("\"{}\" is out of range", step));
      shape.key = key;
      held_.push_back(shape);
    }
  }

  // Ends the notes that were sounding. A rolled one becomes a run of quick strokes.
  void Release() {
    for (const Score::Note& note : held_) {
      // Counted only here, because "-" may have lengthened the note since it was read. A roll of
      // 0.5 seconds comes to 7.46 strokes, so it gets 7 of about 0.071 seconds each.
      const int strokes = rolled_ ? std::max(1, int(std::lround(note.length / kRollSeconds))) : 1;
      Score::Note stroke = note;
      stroke.length /= strokes;
      for (int i = 0; i < strokes; ++i) {
        notes_.push_back(stroke);
        // Later strokes drop from the note's own velocity and not from the stroke before: 92, 72,
        // 72. They also lose the slide, which only the first one keeps.
        stroke = {stroke.start + stroke.length, stroke.length, note.key,
                  note.velocity - kRollVelocityDrop};
      }
    }
    held_.clear();
    rolled_ = false;
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    text_.Fail(fmt::format("bar {}: {}", bars_ + 1, problem));
  }

  // A reference, so the node must outlive the reader.
  const Node& text_;
  int key_;
  int bars_ = 0;
  std::vector<Score::Note> notes_;
  std::vector<Score::Note> held_;
  bool rolled_ = false;
};

// Adds one phrase at each bar where it starts. Returns the time at which it last ends.
double AddPhrase(const Node& phrase, int key, double barSeconds, std::vector<Score::Note>& notes) {
  const PhraseReader reader(phrase.Require("notes"), key, barSeconds);
  const Node& at = phrase["at"];
  double end = 0;
  // "at" may be a list of bars or a single one, and is the first bar if left out.
  for (const Node& first : at.IsList() ? at : Node::List({at.Int(1)})) {
    if (first.Int() < 1) first.Fail("bars count from 1");
    for (int round = 0; round < phrase["times"].Int(1); ++round) {
      // A phrase of 4 bars at bar 5, played twice, starts 4 and then 8 bars in.
      const double offset = (first.Int() - 1 + round * reader.bars()) * barSeconds;
      for (Score::Note note : reader.notes()) {
        note.start += offset;
        notes.push_back(note);
      }
      // Counted in whole bars, so rests at the end of a phrase also take up time.
      end = std::max(end, offset + reader.bars() * barSeconds);
    }
  }
  return end;
}

void AddTrack(const Node& node, Score& score) {
  node.AllowOnly({"instrument", "key", "octave", "level", "pan", "reverb", "vibrato", "bend",
                  "ring", "notes", "phrases"});
  Score::Track track{.program = ProgramOf(node.Require("instrument")),
                     .level = node["level"].Float(0),
                     .pan = node["pan"].Float(0),
                     .reverb = node["reverb"].Float(0.3f),
                     .vibrato = node["vibrato"].Float(0),
                     .bend = node["bend"].Float(0),
                     .notes = {}};
  // The octave moves the key by 12 semitones: -1 turns the default 62 into 50.
  const int key = node["key"].Int(kDefaultKey) + 12 * node["octave"].Int(0);
  const auto add = [&](const Node& phrase) {
    const double end = AddPhrase(phrase, key, score.barSeconds, track.notes);
    if (!score.loops) score.length = std::max(score.length, end);
    // Phrases and loops both span whole bars, so a real overrun is at least one bar; half a bar
    // leaves room for rounding. Outside a loop the length has just grown to fit, and this cannot
    // fail.
    if (end > score.length + score.barSeconds / 2) phrase.Fail("runs past the end of the loop");
  };
  // A track with its own "notes" serves as a phrase itself. As "at" and "times" are not allowed on
  // a track, it plays once from the first bar.
  if (node.Has("notes")) add(node);
  for (const Node& phrase : node["phrases"]) {
    phrase.AllowOnly({"at", "times", "notes"});
    add(phrase);
  }
  if (track.notes.empty()) node.Fail("this track has no notes");
  for (Score::Note& note : track.notes) {
    // "ring" is a least length for each note. It comes after rolls are split, so every stroke
    // rings that long too, and it does not lengthen the score.
    note.length = std::max<double>(note.length, node["ring"].Float(0));
  }
  score.tracks.push_back(std::move(track));
}

}  // namespace

Score Score::Read(const Node& node) {
  node.AllowOnly({"bar", "loop", "grid", "tail", "peak", "cutoff", "tracks"});
  Score score;
  score.barSeconds = node.Require("bar").Number();
  score.loops = node.Has("loop");
  // Stays 0 without a loop, until AddTrack raises it.
  score.length = node["loop"].Int(0) * score.barSeconds;
  score.gridPerBar = node["grid"].Int(kBeatsPerBar);
  // A loop has a fixed tail, whatever "tail" says.
  score.tail = score.loops ? kLoopTailSeconds : node["tail"].Float(0.5f);
  score.peak = node["peak"].Float(-8);
  score.cutoffHz = node["cutoff"].Float(9000);
  if (score.barSeconds <= 0) node["bar"].Fail("a bar must take some time");
  if (score.gridPerBar < 1) node["grid"].Fail("the grid needs at least one point in a bar");
  if (score.tail <= 0) node["tail"].Fail("a sound needs some time to fade");
  if (score.peak >= 0) node["peak"].Fail("the peak must be below 0 dB, or the sound clips");
  for (const Node& track : node.Require("tracks")) AddTrack(track, score);
  if (score.tracks.empty()) node.Fail("a sound needs a track");
  return score;
}

}  // namespace lumora
