#pragma once
// The fields of a component that a scene file may set, by name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Fields {
public:
    // Each setter parses the text and answers an error message, empty on success.
    using Setter = std::function<std::string(std::string_view)>;

    void add(std::string name, Setter set) { fields_.push_back({std::move(name), std::move(set)}); }
    void field(std::string name, std::string& target);
    void field(std::string name, bool& target);
    void field(std::string name, int& target);
    void field(std::string name, float& target);
    // A comma-separated list of texts.
    void field(std::string name, std::vector<std::string>& target);

    // Sets the named field; answers an error message, empty on success.
    std::string set(std::string_view name, std::string_view value) const;

private:
    struct Field {
        std::string name;
        Setter set;
    };
    std::vector<Field> fields_;
};

}  // namespace platform
