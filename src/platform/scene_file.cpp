/*
 * Builds a Scene from indented text, one line at a time. readSceneFile() loads the bytes and
 * parseSceneText() gives them to a Parser, which splits each line into tokens and chooses a
 * handler by the first word. The stack open_ holds the chain of enclosing elements and so decides
 * where a new element or component goes. A failing step stores its message in error_ and returns
 * false up to run(), which drops the partly built scene and reports file, line and message. Hidden
 * and untappable marks are only noted while reading and take effect once the whole tree exists.
 */
#include "platform/scene_file.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/component_kinds.hpp"
#include "platform/graphics.hpp"
#include "platform/text_util.hpp"

namespace platform {
namespace {

// Whether a value was quoted is not kept. The line text "Hi there" size=24 gives three tokens: the
// plain words text and Hi there, then key size with value 24.
struct Token {
    std::string key;    // empty for a plain word
    std::string value;
};

// Splits a line into words, "quoted texts", key=word and key="quoted text".
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    // Expects i on the opening quote and leaves it just past the closing one; false means the line
    // ended first.
    auto readQuoted = [&](std::string& into) {
        ++i;  // opening quote
        while (i < line.size() && line[i] != '"') {
            if (line[i] == '\\' && i + 1 < line.size()) {
                char n = line[i + 1];
                // Only \n is translated. After a backslash any other character stands for itself,
                // which is how a quote or a backslash gets into a text.
                into += n == 'n' ? '\n' : n;
                i += 2;
            } else {
                into += line[i++];
            }
        }
        if (i >= line.size()) return false;
        ++i;  // closing quote
        return true;
    };
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        Token t;
        std::string word;
        if (line[i] == '"') {
            // The comma operator stores the message first and then returns false.
            if (!readQuoted(word)) return error = "unterminated quoted text", false;
            t.value = word;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '=' && line[i] != '"') word += line[i++];
            // The first = ends the key. An unquoted value then runs to the next space, so a=b=c
            // has key a and value b=c.
            if (i < line.size() && line[i] == '=') {
                ++i;
                t.key = word;
                if (i < line.size() && line[i] == '"') {
                    if (!readQuoted(t.value)) return error = "unterminated quoted text", false;
                } else {
                    while (i < line.size() && line[i] != ' ') t.value += line[i++];
                }
            } else if (i < line.size() && line[i] == '"') {
                // Reached for input such as ab"c", where a quote follows a word without a space or
                // an = between them.
                return error = "a quote in the middle of a word", false;
            } else {
                t.value = word;
            }
        }
        out.push_back(std::move(t));
    }
    return true;
}

// Writes out only when there are exactly two parts and both are numbers, so a failed call leaves
// the caller's value alone.
bool parsePair(std::string_view text, Vec2& out) {
    auto parts = splitList(text);
    if (parts.size() != 2) return false;
    auto x = parseFloat(parts[0]), y = parseFloat(parts[1]);
    if (!x || !y) return false;
    out = {*x, *y};
    return true;
}

// Good for one run() only: the line count, the open elements and the error text are not reset.
class Parser {
public:
    Parser(std::string_view fileName, const ComponentKinds& kinds) : file_(fileName), kinds_(kinds) {}

    SceneFileResult run(std::string_view text, const std::string& scenePath, int buildIndex) {
        auto scene = std::make_unique<Scene>(scenePath, buildIndex);
        scene_ = scene.get();
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line)) {
            // Blank and comment lines are counted as well, so the number in a message matches the
            // line in an editor.
            ++lineNo_;
            if (!parseLine(line)) return {nullptr, file_ + ":" + std::to_string(lineNo_) + ": " + error_};
        }
        // Waits for the last line because a mark on an element also covers children written
        // further down.
        for (auto& root : scene->roots()) applyAuthoredState(*root);
        return {std::move(scene), {}};
    }

private:
    // Indents on the stack strictly increase from bottom to top. With elements open at 0 and 2, a
    // line at 4 belongs to the one at 2, while a line at 2 closes that one and belongs to the one
    // at 0. Component lines close elements in the same way but are never pushed themselves.
    struct Open {
        int indent;
        Element* element;
    };

    // Returns false so that a handler can store its message and give up in one return statement.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool parseLine(std::string_view raw) {
        // Files are read in binary mode and getline removes only the \n, so lines ending in CR LF
        // still carry the \r here.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        size_t indent = 0;
        while (indent < raw.size() && raw[indent] == ' ') ++indent;
        if (indent < raw.size() && raw[indent] == '\t') return fail("tabs are not allowed for indentation; use spaces");
        std::string_view body = trim(raw.substr(indent));
        // Returns before open_ is touched, so the indentation of a blank or comment line never
        // closes an element.
        if (body.empty() || body.front() == '#') return true;

        std::vector<Token> tokens;
        if (!tokenize(body, tokens, error_)) return false;
        if (tokens.empty() || !tokens[0].key.empty()) return fail("a line starts with a word: element, image, text, button, canvas, camera or a component kind");

        while (!open_.empty() && open_.back().indent >= static_cast<int>(indent)) open_.pop_back();
        const std::string& head = tokens[0].value;
        std::vector<Token> args(tokens.begin() + 1, tokens.end());
        if (head == "element") return parseElement(static_cast<int>(indent), args);
        if (open_.empty()) return fail("\"" + head + "\" must be indented under an element");
        Element& e = *open_.back().element;
        if (head == "image") return parseImage(e, args);
        if (head == "text") return parseText(e, args);
        if (head == "button") return parseButton(e, args);
        if (head == "canvas") return parseCanvas(e, args);
        if (head == "camera") return noArgs(e.add<Camera>(), args, "camera");
        // Any word not matched above is taken as a component kind, so a kind registered under one
        // of those words could not be reached from a scene file.
        return parseScript(e, head, args);
    }

    bool parseElement(int indent, const std::vector<Token>& args) {
        if (args.empty() || !args[0].key.empty()) return fail("element needs a name");
        Element* e;
        // With nothing open the element becomes a root, whatever its own indentation.
        if (open_.empty()) {
            e = &scene_->addRoot(args[0].value);
        } else {
            e = &open_.back().element->addChild(args[0].value);
        }
        auto& r = e->rect();
        // Arguments apply from left to right, so when two of them set the same property the later
        // one wins.
        for (size_t i = 1; i < args.size(); ++i) {
            const auto& [key, value] = args[i];
            if (key.empty()) {
                if (value == "stretch") r.stretch();
                else if (value == "inactive") e->setActive(false);
                else if (value == "hidden") e->authoredHidden = true;
                else if (value == "untappable") e->authoredUntappable = true;
                else return fail("unknown element flag \"" + value + "\" (stretch, inactive, hidden, untappable)");
                continue;
            }
            Vec2 v;
            // Handled ahead of parsePair(), which would refuse four numbers.
            if (key == "anchors") {
                auto parts = splitList(value);
                std::vector<float> f;
                for (auto& p : parts)
                    if (auto x = parseFloat(p)) f.push_back(*x);
                // Both counts are needed because f holds only the parts that parsed: 0,0,x,1,1 has
                // five parts but still yields four numbers.
                if (parts.size() != 4 || f.size() != 4) return fail("anchors takes four numbers: minX,minY,maxX,maxY");
                r.anchorMin = {f[0], f[1]};
                r.anchorMax = {f[2], f[3]};
                continue;
            }
            if (!parsePair(value, v)) return fail(key + " takes two numbers: x,y");
            if (key == "pos") r.anchoredPosition = v;
            else if (key == "size") r.sizeDelta = v;
            else if (key == "anchor") r.anchorMin = r.anchorMax = v;
            else if (key == "pivot") r.pivot = v;
            else return fail("unknown element property \"" + key + "\" (pos, size, anchor, anchors, pivot)");
        }
        // From here on, deeper lines attach to this element until a line at its indent or less
        // closes it.
        open_.push_back({indent, e});
        return true;
    }

    // The common fallback of image and text: each handler tries its own keys first, so whatever is
    // still unknown here is an error.
    bool graphicArg(Graphic& g, const Token& t) {
        if (t.key == "color") {
            if (!parseColor(t.value, g.color)) return fail("color takes #rrggbb or #rrggbbaa");
            return true;
        }
        if (t.key == "raycast") {
            auto b = parseBool(t.value);
            if (!b) return fail("raycast takes true or false");
            g.raycastTarget = *b;
            return true;
        }
        // A plain word has an empty key, so its value is shown instead.
        return fail("unknown property \"" + (t.key.empty() ? t.value : t.key) + "\"");
    }

    bool parseImage(Element& e, const std::vector<Token>& args) {
        auto& img = e.add<Image>();
        for (const auto& t : args) {
            if (t.key == "sprite") img.sprite.path = t.value;
            else if (t.key == "shape") {
                // Checked while reading, so a misspelt shape stops the load with a line number. A
                // sprite path is stored without any such check.
                if (std::find(placeholderShapes.begin(), placeholderShapes.end(), t.value) == placeholderShapes.end())
                    return fail("unknown shape \"" + t.value + "\" (box, rounded, ellipse, diamond, arrow-left, arrow-right, arrow-up, arrow-down)");
                img.placeholder.shape = t.value;
            }
            else if (t.key == "caption") img.placeholder.caption = t.value;
            else if (t.key == "fill") {
                Color c;
                if (!parseColor(t.value, c)) return fail("fill takes #rrggbb or #rrggbbaa");
                img.placeholder.fill = c;
            }
            else if (!graphicArg(img, t)) return false;
        }
        return true;
    }

    bool parseText(Element& e, const std::vector<Token>& args) {
        auto& txt = e.add<Text>();
        // Opaque black is set before the arguments are read, so a color argument can still replace
        // it.
        txt.color = {0, 0, 0, 1};
        for (const auto& t : args) {
            if (t.key.empty() || t.key == "value") {
                // Each plain word replaces the one before it, so a text with spaces needs quotes:
                // text Hello world would leave just world.
                txt.text = t.value;
            } else if (t.key == "size") {
                auto n = parseInt(t.value);
                if (!n || *n <= 0) return fail("size takes a positive whole number");
                txt.fontSize = *n;
            } else if (t.key == "align") {
                if (t.value == "left") txt.align = Text::Align::left;
                else if (t.value == "center") txt.align = Text::Align::center;
                else if (t.value == "right") txt.align = Text::Align::right;
                else return fail("align takes left, center or right");
            } else if (!graphicArg(txt, t)) {
                return false;
            }
        }
        return true;
    }

    bool parseButton(Element& e, const std::vector<Token>& args) {
        auto& b = e.add<Button>();
        for (const auto& t : args) {
            if (t.key == "onclick") {
                // The last dot separates the two names, so Menu.Panel.open means method open on
                // element Menu.Panel. Both sides must be non-empty. The names are only stored
                // here, not looked up, and each onclick adds one more entry.
                auto dot = t.value.rfind('.');
                if (dot == std::string::npos || dot == 0 || dot + 1 == t.value.size())
                    return fail("onclick takes ELEMENT.METHOD");
                b.onClick.persistent.push_back({t.value.substr(0, dot), t.value.substr(dot + 1)});
            } else if (t.key == "enabled") {
                auto v = parseBool(t.value);
                if (!v) return fail("enabled takes true or false");
                b.setEnabled(*v);
            } else {
                return fail("unknown button property \"" + (t.key.empty() ? t.value : t.key) + "\" (onclick, enabled)");
            }
        }
        return true;
    }

    bool parseCanvas(Element& e, const std::vector<Token>& args) {
        auto& c = e.add<Canvas>();
        for (const auto& t : args) {
            if (t.key != "order") return fail("unknown canvas property \"" + (t.key.empty() ? t.value : t.key) + "\" (order)");
            auto n = parseInt(t.value);
            if (!n) return fail("order takes a whole number");
            c.sortingOrder = *n;
        }
        return true;
    }

    // The component has already been added when this is called, since add() runs as the argument
    // is evaluated; on failure it goes away with the whole scene.
    bool noArgs(Component&, const std::vector<Token>& args, const char* what) {
        if (!args.empty()) return fail(std::string(what) + " takes no properties");
        return true;
    }

    bool parseScript(Element& e, const std::string& kind, const std::vector<Token>& args) {
        auto c = kinds_.make(kind);
        if (!c) return fail("unknown component \"" + kind + "\"");
        Fields fields;
        // The component lists its fields in fields, and set() then fills them by name, returning
        // an empty string on success.
        c->describe(fields);
        for (const auto& t : args) {
            if (t.key.empty()) return fail("component fields are written name=value, got \"" + t.value + "\"");
            std::string err = fields.set(t.key, t.value);
            if (!err.empty()) return fail(kind + ": " + err);
        }
        // Attached last, so the component joins the element with its authored values already in
        // place.
        e.attach(std::move(c));
        return true;
    }

    // Authored hidden and untappable elements start with their whole
    // subtree's graphics (and buttons) off, as hiding them at run time would.
    static void applyAuthoredState(Element& root) {
        root.visit([](Element& e) {
            // The two marks act separately: hidden disables graphics, while untappable leaves them
            // drawn but clears raycastTarget and disables buttons. Nothing is switched on here, so
            // nested marks simply add up, and an image written with raycast=true under an
            // untappable element still ends up with false.
            if (!e.authoredHidden && !e.authoredUntappable) return;
            const bool hide = e.authoredHidden, block = e.authoredUntappable;
            e.visit([&](Element& d) {
                for (auto& c : d.components()) {
                    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                        if (hide) g->setEnabled(false);
                        if (block) g->raycastTarget = false;
                    } else if (auto* b = dynamic_cast<Button*>(c.get()); b && block) {
                        b->setEnabled(false);
                    }
                }
            });
        });
    }

    std::string file_;
    const ComponentKinds& kinds_;
    Scene* scene_{nullptr};
    std::vector<Open> open_;
    int lineNo_{0};
    std::string error_;
};

}  // namespace

// Accepts # with six or eight hex digits in either case, and leaves out unchanged on failure.
bool parseColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // The fourth part stays 1 when the text has no alpha digits, which makes the colour opaque.
    float parts[4] = {1, 1, 1, 1};
    // Pair i sits at positions 1 + 2i and 2 + 2i, so seven characters give three turns and nine
    // give four. For #ff8000 the values are 255, 128 and 0, stored as 1, about 0.502 and 0.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned v = 0;
        for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            char c = text[k];
            v *= 16;
            if (c >= '0' && c <= '9') v += c - '0';
            else if (c >= 'a' && c <= 'f') v += c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') v += c - 'A' + 10;
            else return false;
        }
        parts[i] = static_cast<float>(v) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// fileName is used only in error messages; nothing is opened under that name.
SceneFileResult parseSceneText(std::string_view text, std::string_view fileName, const std::string& scenePath,
                               int buildIndex, const ComponentKinds& kinds) {
    return Parser(fileName, kinds).run(text, scenePath, buildIndex);
}

SceneFileResult readSceneFile(const std::filesystem::path& file, const std::string& scenePath, int buildIndex,
                              const ComponentKinds& kinds) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {nullptr, file.string() + ": cannot be read"};
    std::stringstream ss;
    // An empty file leaves ss empty, and parsing that gives a scene without roots, not an error.
    ss << in.rdbuf();
    return parseSceneText(ss.str(), file.string(), scenePath, buildIndex, kinds);
}

}  // namespace platform
