/*
 * Parses the SVG files that carry data- attributes, then cuts each sprite symbol out into an SVG
 * text of its own. ReadSvgSheets reads the sheets before it builds any sprite, because a symbol
 * may refer to elements of a shared sheet that comes later. Index files elements by id, ReadSprite
 * works out the sizes, and Assembly follows the references. The node pointers used throughout
 * belong to the documents in the vector of sheets, which must stay unchanged until the last sprite
 * is built.
 */
#include "bake/sprites/svg_sheets.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <set>
#include <sstream>

#include "bake/bake.h"

namespace lumora {
namespace {

constexpr char kStyleId[] = " style";  // No element can have it.

struct Sheet {
  std::filesystem::path file;
  // Owns the nodes that elements and symbols point to. Moving a Sheet hands over the tree without
  // moving its nodes, so those pointers still hold inside the vector.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
  std::map<std::string, xmlNode*> elements;
  std::vector<xmlNode*> symbols;
  bool shared = false;
};

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
bool Is(const xmlNode* node, const char* tag) { return xmlStrEqual(node->name, Xml(tag)); }

// An absent attribute and an empty one both give an empty string. The text is copied before
// libxml's buffer is freed.
std::string Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, Xml(name));
  const std::string text = value ? reinterpret_cast<char*>(value) : "";
  xmlFree(value);
  return text;
}

// Takes the nearest value that is not empty, starting at the node itself, so a group or the root
// can set one for the symbols inside it. The climb ends at the document node, which is no element.
std::string Inherited(const xmlNode* node, const char* name) {
  for (; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
    if (std::string text = Attribute(node, name); !text.empty()) return text;
  }
  return "";
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// Null for no words, a scalar for one, else a list.
Node Values(const std::string& text, const Node& place) {
  const std::vector<std::string> words = Words(text);
  Node values;
  for (const std::string& word : words) values.Add(word);
  if (words.size() == 1) values = Node(words[0]);
  return values.PlaceAt(place);
}

std::string Dump(xmlNode* node) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(),
                                                                    xmlBufferFree);
  // The zeros ask for no indentation. libxml writes an attribute after a space and in double
  // quotes, whichever quotes the source had, and Include searches for just that form.
  xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
  return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
}

void Index(Bake& bake, Sheet& sheet, xmlNode* parent) {
  for (xmlNode* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
    // Style elements share one key, so a second one in a file fails like a repeated id.
    const std::string id = Is(node, "style") ? kStyleId : Attribute(node, "id");
    if (!id.empty() && !sheet.elements.emplace(id, node).second) {
      bake.PlaceIn(sheet.file, node->line).Fail(fmt::format("'{}' is in this file twice", id));
    }
    // A symbol directly within defs is no sprite, but it is still indexed, so that others can
    // refer to it.
    if (Is(node, "symbol") && !Is(parent, "defs")) {
      // Dump writes the symbol without its ancestors, so an inherited viewBox has to be copied
      // onto it.
      xmlSetProp(node, Xml("viewBox"), Xml(Inherited(node, "viewBox").c_str()));
      sheet.symbols.push_back(node);
    }
    Index(bake, sheet, node);
  }
}

Sheet ReadSheet(Bake& bake, const std::filesystem::path& file) {
  const std::string text = bake.ReadContent(file);
  Sheet sheet{.file = file};
  sheet.document.reset(xmlReadMemory(text.data(), text.size(), nullptr, "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOBLANKS));
  if (!sheet.document) {
    const xmlError* error = xmlGetLastError();
    bake.PlaceIn(file, error->line).Fail(error->message);
  }
  xmlNode* root = xmlDocGetRootElement(sheet.document.get());
  sheet.shared = Attribute(root, "data-shared") == "true";
  Index(bake, sheet, root);
  return sheet;
}

// Gathers a symbol and all that it refers to into one document. Ids get their file's name in front,
// since two sheets may use the same one.
class Assembly {
 public:
  Assembly(Bake& bake, const std::vector<Sheet>& sheets) : bake_(bake), sheets_(sheets) {}

  std::string Document(const Sheet& home, const std::string& id, Vec2 size) {
    Include(home, id);
    for (const Sheet& sheet : sheets_) {
      // Sheets are told apart by address, so home must be an element of sheets_ and not a copy.
      if (sheet.shared && &sheet != &home) Include(sheet, kStyleId);
    }
    Include(home, kStyleId);  // Last, so that its rules win.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                       R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {0} {1}" )"
                       R"(preserveAspectRatio="none"><defs>{2}</defs>)"
                       R"(<use href="#{3}" width="{0}" height="{1}"/></svg>)",
                       size.x, size.y, definitions_, Qualified(home, id));
  }

 private:
  // The file ui/a.svg and the id b give ui-a.svg-b.
  static std::string Qualified(const Sheet& sheet, const std::string& id) {
    std::string name = sheet.file.string() + "-" + id;
    std::ranges::replace(name, '/', '-');
    return name;
  }

  // The user's own file comes first, then the shared sheets in their order.
  const Sheet& HomeOf(const std::string& id, const Sheet& user, int line) const {
    if (user.elements.contains(id)) return user;
    for (const Sheet& sheet : sheets_) {
      if (sheet.shared && sheet.elements.contains(id)) return sheet;
    }
    bake_.PlaceIn(user.file, line).Fail(fmt::format("nothing has the id '{}'", id));
  }

  void Include(const Sheet& sheet, const std::string& id) {
    const auto element = sheet.elements.find(id);
    // The node is marked before its references are followed, so a circle of references ends. A
    // missing key returns quietly, which lets a sheet have no style element.
    if (element == sheet.elements.end() || !included_.insert(element->second).second) return;
    std::string text = Dump(element->second);
    // The second lead has no space in front, so it finds xlink:href as well as href.
    for (const std::string_view lead : {" id=\"", "href=\"#", "url(#"}) {
      for (size_t at = 0; (at = text.find(lead, at)) != text.npos;) {
        at += lead.size();
        const std::string name = text.substr(at, text.find_first_of("\")", at) - at);
        const Sheet& home = HomeOf(name, sheet, element->second->line);
        // An id only needs its new name, while a reference also needs its target brought in.
        if (lead.ends_with('#')) Include(home, name);
        text.replace(at, name.size(), Qualified(home, name));
      }
    }
    definitions_ += text;
  }

  Bake& bake_;
  const std::vector<Sheet>& sheets_;
  std::set<const xmlNode*> included_;
  std::string definitions_;
};

SpriteSource ReadSprite(Bake& bake, const std::vector<Sheet>& sheets, const Sheet& sheet,
                        const xmlNode* symbol) {
  SpriteSource sprite{.place = bake.PlaceIn(sheet.file, symbol->line)};
  const auto values = [&](const char* name) {
    return Values(Inherited(symbol, name), sprite.place);
  };
  const std::string id = Attribute(symbol, "id");
  const std::string atlas = Inherited(symbol, "data-atlas");
  const Vec4 box = values("viewBox").ToVec4();
  if (id.empty() || atlas.empty() || box.z <= 0 || box.w <= 0) {
    sprite.place.Fail("a sprite needs an id, a viewBox and a data-atlas");
  }
  sprite.names = Words(Attribute(symbol, "data-as"));
  sprite.names.insert(sprite.names.begin(), atlas + "/" + id);
  // data-size is the width in canvas units, and the height keeps the proportions. A viewBox of 0 0
  // 64 32 with a data-size of 128 gives a scale of 2 and a size of 128 by 64; a data-density of
  // 1.5 then makes 192 by 96 pixels.
  const float scale = values("data-size").Float(box.z) / box.z;
  sprite.size = Vec2(box.z, box.w) * scale;
  sprite.pixels = glm::max(glm::round(sprite.size * values("data-density").Float(1)), 1.f);
  sprite.border = values("data-border").ToVec4() * scale;
  sprite.svg = Assembly(bake, sheets).Document(sheet, id, sprite.size);
  return sprite;
}

}  // namespace

std::vector<SpriteSource> ReadSvgSheets(Bake& bake) {
  std::vector<Sheet> sheets;
  for (const std::filesystem::path& file : bake.Files(".svg")) {
    // A plain text search spares other SVG files the parsing. A shared sheet passes it by its
    // data-shared attribute.
    if (bake.ReadContent(file).find(" data-") == std::string::npos) continue;
    bake.Try([&] { sheets.push_back(ReadSheet(bake, file)); });
  }
  std::vector<SpriteSource> sprites;
  for (const Sheet& sheet : sheets) {
    for (const xmlNode* symbol : sheet.symbols) {
      bake.Try([&] { sprites.push_back(ReadSprite(bake, sheets, sheet, symbol)); });
    }
  }
  return sprites;
}

}  // namespace lumora
