#include "engine/base/node.h"

#include <charconv>
#include <mutex>
#include <set>

namespace lumora {
namespace {

const Node kNull;

const std::string* InternFile(std::string_view file) {
  static std::mutex mutex;
  static auto& files = *new std::set<std::string, std::less<>>;
  const std::lock_guard lock(mutex);
  const auto known = files.find(file);
  return known != files.end() ? &*known : &*files.emplace(file).first;
}

template <class T, class... Base>
bool Parse(std::string_view text, T& value, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Node::Node(double number) : Node(fmt::format("{:.9g}", number + 0.0)) {}

Node Node::List(std::vector<Node> items) {
  Node list;
  list.kind_ = Kind::List;
  for (Node& item : items) list.Add(std::move(item));
  return list;
}

Node Node::Map(std::initializer_list<std::pair<std::string, Node>> members) {
  Node map;
  map.kind_ = Kind::Map;
  for (const auto& [key, value] : members) map.Set(key, value);
  return map;
}

const Node& Node::operator[](std::string_view key) const {
  if (*this && !IsMap()) Fail(fmt::format("expected a map with '{}'", key));
  const auto member = std::ranges::find(items_, key, &Node::key_);
  return member != items_.end() ? *member : kNull;
}

const Node& Node::operator[](int index) const {
  if (index < 0 || size_t(index) >= size()) Fail(fmt::format("expected {} items", index + 1));
  return items_[index];
}

const Node& Node::Require(std::string_view key) const {
  const Node& member = (*this)[key];
  if (!member) Fail(fmt::format("'{}' is missing", key));
  return member;
}

bool Node::Has(std::string_view key) const {
  return IsMap() && std::ranges::find(items_, key, &Node::key_) != items_.end();
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (*this && !IsMap()) Fail("expected a map");
  for (const Node& member : items_) {
    if (std::ranges::find(keys, member.key_) != keys.end()) continue;
    member.Fail(fmt::format("unknown key '{}' (known: {})", member.key_, fmt::join(keys, ", ")));
  }
}

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text_;
}

std::string Node::Text(std::string_view fallback) const {
  return *this ? Text() : std::string(fallback);
}

bool Node::IsNumber() const {
  double number;
  return IsScalar() && Parse(text_, number);
}

double Node::Number() const {
  double number = 0;
  if (!Parse(Text(), number)) Fail(fmt::format("'{}' is not a number", text_));
  return number;
}

int Node::Int() const {
  int number = 0;
  if (!Parse(Text(), number)) Fail(fmt::format("'{}' is not a whole number", text_));
  return number;
}

bool Node::Bool() const {
  if (Text() == "true" || text_ == "1") return true;
  if (text_ == "false" || text_ == "0") return false;
  Fail(fmt::format("'{}' is neither true nor false", text_));
}

void Node::ReadNumbers(float* numbers, size_t count) const {
  if (!*this) return;
  if (!IsScalar() && size() != count) Fail(fmt::format("expected {} numbers", count));
  for (size_t i = 0; i < count; ++i) numbers[i] = IsScalar() ? Float() : items_[i].Float();
}

Vec2 Node::ToVec2(Vec2 fallback) const { return ReadNumbers(&fallback.x, 2), fallback; }
Vec3 Node::ToVec3(Vec3 fallback) const { return ReadNumbers(&fallback.x, 3), fallback; }
Vec4 Node::ToVec4(Vec4 fallback) const { return ReadNumbers(&fallback.x, 4), fallback; }

Color Node::ToColor(Color fallback) const {
  if (!*this) return fallback;
  if (IsList()) {
    const Vec4 v = size() == 3 ? Vec4(ToVec3(), 1) : ToVec4();
    return {v.r, v.g, v.b, v.a};
  }
  const std::string_view text = Text();
  uint32_t hex = 0;
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !Parse(text.substr(1), hex, 16)) {
    Fail(fmt::format("'{}' is not a colour", text));
  }
  return text.size() == 7 ? Color::Hex(hex) : Color::Hex(hex >> 8, (hex & 255) / 255.f);
}

Node& Node::Add(Node item) {
  if (*this && !IsList()) Fail("expected a list");
  kind_ = Kind::List;
  item.key_.clear();
  if (!item.file_) item.PlaceAt(*this);
  return items_.emplace_back(std::move(item));
}

Node& Node::Set(std::string_view key, Node value) {
  if (*this && !IsMap()) Fail("expected a map");
  kind_ = Kind::Map;
  value.key_ = key;
  if (!value.file_) value.PlaceAt(*this);
  if (Node* member = Find(key)) return *member = std::move(value);
  return items_.emplace_back(std::move(value));
}

Node* Node::Find(std::string_view key) {
  const auto member = std::ranges::find(items_, key, &Node::key_);
  return member != items_.end() ? &*member : nullptr;
}

void Node::Remove(std::string_view key) {
  std::erase_if(items_, [&](const Node& member) { return member.key_ == key; });
}

Node& Node::PlaceAt(const Node& origin) {
  if (!origin.file_) return *this;
  file_ = origin.file_;
  line_ = origin.line_;
  for (Node& item : items_) {
    if (!item.file_) item.PlaceAt(origin);
  }
  return *this;
}

void Node::SetPlace(std::string_view file, int line) {
  file_ = InternFile(file);
  line_ = line;
}

std::string Node::Place() const { return file_ ? fmt::format("{}:{}", *file_, line_) : "content"; }

void Node::Fail(std::string_view message) const {
  throw ContentError(fmt::format("{}: {}", Place(), message));
}

// Each node is its kind, its place (the file only where it differs from the last), its key, and
// its text or items. Numbers take seven bits a byte.
class NodeCodec {
 public:
  void Write(const Node& node, bool withPlaces, std::string& out) {
    const bool newFile = withPlaces && node.file_ && node.file_ != file_;
    WriteNumber(size_t(node.kind_) << 1 | newFile, out);
    if (newFile) WriteText(*(file_ = node.file_), out);
    WriteNumber(withPlaces ? node.line_ : 0, out);
    WriteText(node.key_, out);
    if (node.IsScalar()) return WriteText(node.text_, out);
    WriteNumber(node.size(), out);
    for (const Node& item : node) Write(item, withPlaces, out);
  }

  void Read(Node& node, std::string_view& in) {
    const size_t head = ReadNumber(in);
    node.kind_ = Node::Kind(head >> 1 & 3);
    if (head & 1) file_ = InternFile(ReadText(in));
    node.file_ = file_;
    node.line_ = int(ReadNumber(in));
    node.key_ = ReadText(in);
    if (node.IsScalar()) {
      node.text_ = ReadText(in);
      return;
    }
    node.items_.resize(ReadLength(in));
    for (Node& item : node.items_) Read(item, in);
  }

 private:
  static void WriteNumber(size_t number, std::string& out) {
    for (; number >= 128; number >>= 7) out += char(number | 128);
    out += char(number);
  }
  static void WriteText(std::string_view text, std::string& out) {
    WriteNumber(text.size(), out);
    out += text;
  }
  static size_t ReadNumber(std::string_view& in) {
    size_t number = 0;
    for (int shift = 0; shift < 35 && !in.empty(); shift += 7) {
      const uint8_t byte = in.front();
      in.remove_prefix(1);
      number |= size_t(byte & 127) << shift;
      if (byte < 128) return number;
    }
    throw ContentError("damaged resource");
  }
  static size_t ReadLength(std::string_view& in) {
    const size_t length = ReadNumber(in);
    if (length > in.size()) throw ContentError("damaged resource");
    return length;
  }
  static std::string_view ReadText(std::string_view& in) {
    const size_t length = ReadLength(in);
    const std::string_view text = in.substr(0, length);
    in.remove_prefix(length);
    return text;
  }

  const std::string* file_ = nullptr;
};

std::string Node::Serialize(bool withPlaces) const {
  std::string bytes;
  NodeCodec().Write(*this, withPlaces, bytes);
  return bytes;
}

Node Node::Deserialize(std::string_view bytes) {
  Node node;
  NodeCodec().Read(node, bytes);
  return node;
}

}  // namespace lumora
