/*
 * Works out an expression in a single pass, by recursive descent: no tree is built, as each
 * parsing method returns the value of what it has just read. Control runs from Whole through
 * Choice, Binary and Unary down to Primary, which goes back to Choice for brackets and arguments.
 * The methods share `rest_`, the text still to be read, and `live_`, which is false inside a
 * branch that is not taken. Such a branch must still be read to find its end, but its operators
 * and functions are not applied.
 */
#include "bake/core/expression.h"

#include <charconv>
#include <map>

#include "engine/base/random.h"

namespace lumora {
namespace {

using Args = const Node&;

Node ToNode(Color color) {
  const auto byte = [](float channel) { return int(std::lround(Clamp01(channel) * 255)); };
  const std::string rgb =
      fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  return byte(color.a) == 255 ? rgb : fmt::format("{}{:02x}", rgb, byte(color.a));
}

// Keeps cos(90) from being written as 6e-17.
Node Tidy(double number) { return std::round(number * 1e9) / 1e9; }

// The first argument alone decides whether both ends are read as numbers or as colours.
Node Mix(Args a) {
  if (a[0].IsNumber()) return LerpUnclamped(a[0].Number(), a[1].Number(), a[2].Float());
  return ToNode(Lerp(a[0].ToColor(), a[1].ToColor(), a[2].Float()));
}

// The result depends on nothing but the texts of the arguments, so a bake repeats it exactly. The
// step after each argument marks where it ends, so 'ab', 'c' takes another path than 'a', 'bc'.
Node Noise(Args a) {
  uint64_t seed = 0;
  for (const Node& part : a) {
    for (const char letter : part.Text()) seed = RandomStream(seed + letter).Next();
    ++seed;
  }
  return RandomStream(seed).Value();
}

// Angles are in degrees, into `sin` and `cos` and out of `atan2`. Call does not compare the number
// of arguments with what a function reads, so extra ones are ignored. `shade` sets alpha last,
// which makes its result opaque whatever went in.
const std::map<std::string_view, Node (*)(Args)> kFunctions{
    {"sin", [](Args a) { return Tidy(std::sin(a[0].Number() * M_PI / 180)); }},
    {"cos", [](Args a) { return Tidy(std::cos(a[0].Number() * M_PI / 180)); }},
    {"atan2", [](Args a) { return Tidy(std::atan2(a[0].Number(), a[1].Number()) * 180 / M_PI); }},
    {"abs", [](Args a) { return Node(std::abs(a[0].Number())); }},
    {"sqrt", [](Args a) { return Node(std::sqrt(a[0].Number())); }},
    {"pow", [](Args a) { return Node(std::pow(a[0].Number(), a[1].Number())); }},
    {"floor", [](Args a) { return Node(std::floor(a[0].Number())); }},
    {"round", [](Args a) { return Node(std::round(a[0].Number())); }},
    {"min", [](Args a) { return Node(std::min(a[0].Number(), a[1].Number())); }},
    {"max", [](Args a) { return Node(std::max(a[0].Number(), a[1].Number())); }},
    {"len", [](Args a) { return Node(int(a[0].size())); }},
    {"rand", Noise},
    {"mix", Mix},
    {"alpha", [](Args a) { return ToNode(a[0].ToColor().WithAlpha(a[1].Float())); }},
    {"shade", [](Args a) { return ToNode((a[0].ToColor() * a[1].Float()).WithAlpha(1)); }},
};

// From the loosest to the tightest; within a level, longer spellings first.
const std::vector<std::vector<std::string_view>> kOperators{
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Reads one expression and is then used up. It holds views and references to what it was given, so
// it must not outlive the call to Evaluate.
class Parser {
 public:
  Parser(std::string_view text, const VariableLookup& lookup, const Node& place)
      : whole_(text), rest_(text), lookup_(lookup), place_(place) {}

  // Text left over is a mistake: "1 2" gives 1 and then fails on the 2.
  Node Whole() {
    Node value = Choice();
    SkipSpaces();
    if (!rest_.empty()) Fail(fmt::format("unexpected '{}'", rest_));
    return value;
  }

 private:
  // Both arms are read, whichever is taken, so that `rest_` ends up behind them. The second arm is
  // a Choice again, so `a ? b : c ? d : e` groups to the right.
  Node Choice() {
    Node condition = Binary(0);
    if (!Take("?")) return condition;
    Node yes = Branch(IsTrue(condition), [this] { return Choice(); });
    Expect(":");
    Node no = Branch(!IsTrue(condition), [this] { return Choice(); });
    return IsTrue(condition) ? yes : no;
  }

  // A branch not taken is read but not worked out, so it may speak of what is not there.
  Node Branch(bool taken, const std::function<Node()>& read) {
    // Joined with the outer state, so that a taken arm inside a dead branch stays dead.
    const bool outer = std::exchange(live_, live_ && taken);
    Node value = read();
    live_ = outer;
    return value;
  }

  // Operands come from the next tighter level and the loop folds them as it goes, so equal
  // operators group to the left: 10 - 4 - 3 becomes 6 - 3, then 3.
  Node Binary(size_t level) {
    if (level == kOperators.size()) return Unary();
    Node left = Binary(level + 1);
    while (true) {
      // Take consumes the first spelling that fits. Were "<" tried before "<=", the "=" would be
      // left behind as the start of the right operand.
      const auto found = std::ranges::find_if(kOperators[level], [&](auto op) { return Take(op); });
      if (found == kOperators[level].end()) return left;
      const std::string_view op = *found;
      // A settled left side is the answer itself, not a true or false: 3 || 5 gives 3, while 0 ||
      // 5 gives 5.
      const bool settled = (op == "||" && IsTrue(left)) || (op == "&&" && !IsTrue(left));
      const Node right = Branch(!settled, [&] { return Binary(level + 1); });
      if (live_ && !settled) left = Placed(Apply(op, left, right));
    }
  }

  Node Apply(std::string_view op, const Node& left, const Node& right) {
    if (op == "||" || op == "&&") return right;
    const bool numbers = left.IsNumber() && right.IsNumber();
    if (op == "==" || op == "!=") {
      // Two numbers are compared by value, and any other pair by its text.
      const bool same = numbers ? left.Number() == right.Number() : left.Text("") == right.Text("");
      return same == (op == "==");
    }
    if (!numbers && op == "+") return left.Text() + right.Text();
    if (!numbers) Fail(fmt::format("'{}' needs numbers", op));
    const double a = left.Number(), b = right.Number();
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (b == 0) Fail("division by zero");
    // The remainder takes the sign of the divisor: -1 % 4 is -1 - (-1 * 4), so 3.
    return op == "/" ? a / b : a - std::floor(a / b) * b;
  }

  Node Unary() {
    if (Take("!")) return !IsTrue(Unary());
    if (Take("-")) {
      const Node value = Unary();
      // A dead operand may be null, which Apply would refuse as not a number.
      return live_ ? Apply("-", 0, value) : value;
    }
    Node value = Primary();
    while (true) {
      if (Take(".")) {
        value = Member(value, Node(Name()));
      } else if (Take("[")) {
        value = Member(value, Choice());
        Expect("]");
      } else {
        return value;
      }
    }
  }

  Node Member(const Node& of, const Node& key) {
    // A missing parent gives null instead of a mistake, so a chain such as `a.b.c` may run past
    // its end.
    if (!live_ || !of) return {};
    if (!of.IsList()) return of[key.Text()];
    // The cast turns a negative index into a huge one, so this one test refuses both -1 and 3 in a
    // list of three.
    if (size_t(key.Int()) >= of.size()) Fail(fmt::format("there is no item {}", key.Int()));
    return of[key.Int()];
  }

  Node Primary() {
    if (Take("(")) {
      Node value = Choice();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      // Without a closing quote this takes all the rest, and Expect then reports the missing
      // quote. There is no escape, so a text cannot hold a single quote.
      const std::string text(rest_.substr(0, rest_.find('\'')));
      rest_.remove_prefix(text.size());
      Expect("'");
      return Placed(text);
    }
    // A number must start with a digit: 0.5 is read, .5 is not.
    if (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_[0]))) {
      double number = 0;
      rest_.remove_prefix(std::from_chars(rest_.begin(), rest_.end(), number).ptr - rest_.begin());
      return Placed(number);
    }
    Take("$");
    const std::string name = Name();
    if (Take("(")) return Call(name);
    if (name == "true" || name == "false") return name;
    const Node* value = lookup_(name);
    // In a dead branch an unknown name becomes null, which lets a condition guard a variable that
    // may not exist.
    if (!value && live_) Fail(fmt::format("unknown variable '{}'", name));
    return value ? *value : Node();
  }

  Node Call(const std::string& name) {
    Node args = Placed(Node::List());
    // At least one argument is needed, as Choice fails on an immediate ")".
    do args.Add(Choice());
    while (Take(",") || Take(";"));
    Expect(")");
    // Checked in dead branches too, so a misspelt function is reported whichever arm is taken.
    if (!kFunctions.contains(name)) Fail(fmt::format("unknown function '{}'", name));
    return live_ ? Placed(kFunctions.at(name)(args)) : Node();
  }

  // Does not skip spaces itself. Primary has done so by its earlier calls of Take, but after a dot
  // the name must follow at once.
  std::string Name() {
    const auto end = std::ranges::find_if(
        rest_, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
    const std::string name(rest_.begin(), end);
    if (name.empty()) Fail("expected a value");
    rest_.remove_prefix(name.size());
    return name;
  }

  // When nothing but spaces is left the search gives npos, which the minimum turns into the whole
  // length.
  void SkipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }
  bool Take(std::string_view token) {
    SkipSpaces();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }
  void Expect(std::string_view token) {
    if (!Take(token)) Fail(fmt::format("expected '{}'", token));
  }
  Node Placed(Node value) const { return std::move(value.PlaceAt(place_)); }
  [[noreturn]] void Fail(std::string_view message) const {
    place_.Fail(fmt::format("{} in $({})", message, whole_));
  }

  const std::string_view whole_;
  std::string_view rest_;
  const VariableLookup& lookup_;
  const Node& place_;
  bool live_ = true;
};

}  // namespace

bool IsTrue(const Node& value) {
  if (!value.IsScalar()) return value.size() > 0;
  return !value.Text().empty() && value.Text() != "false" && value.Text() != "0";
}

Node Evaluate(std::string_view expression, const VariableLookup& lookup, const Node& place) {
  return Parser(expression, lookup, place).Whole();
}

}  // namespace lumora
