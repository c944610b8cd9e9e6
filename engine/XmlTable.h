#pragma once
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// An XML document queried by paths of '>'-separated steps: a name takes the child elements of
// that name (of every node reached so far, in document order), a decimal index picks one node
// of those, and a final "@name" reads an attribute. "ROOT>0>table" is the table rows under the
// first ROOT element; "ROOT>0>table>3>@id" the id of the fourth row.
class XmlTable {
public:
    // Never throws; check ok().
    static XmlTable Parse(const std::string& text);

    bool ok() const { return mError.empty(); }
    // The parser's description and the byte offset; empty when ok.
    const std::string& error() const { return mError; }

    std::vector<pugi::xml_node> Nodes(const std::string& path) const;
    int Count(const std::string& path) const { return static_cast<int>(Nodes(path).size()); }
    // An attribute's text for a path ending in "@name", otherwise the first node's text; empty when
    // the path reaches nothing.
    std::optional<std::string> Value(const std::string& path) const;

private:
    XmlTable() = default;
    std::vector<pugi::xml_node> Walk(const std::vector<std::string_view>& steps) const;

    std::unique_ptr<pugi::xml_document> mDoc;
    std::string mError;
    mutable std::unordered_map<std::string, std::vector<pugi::xml_node>> mReached;
};

}  // namespace engine
