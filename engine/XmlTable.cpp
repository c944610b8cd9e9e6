/*
 * Answers path queries over an XML document held by pugixml. Nodes and Value split the path into
 * steps, and Walk follows them down from the document node. Walk keeps the lists it reaches in
 * mReached, so even const queries write to shared state, and threads sharing a table must take
 * turns.
 */
#include "engine/XmlTable.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {

// The steps are views into the path, which must outlive them. A trailing '>' yields an empty last
// step, for which Walk returns nothing.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> steps;
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find('>', begin);
        if (end == std::string_view::npos) end = path.size();
        steps.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return steps;
}

std::optional<size_t> AsIndex(std::string_view step) {
    size_t index = 0;
    auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
    // The whole step must be digits that fit: "12" is an index, while "12a" and "-1" are taken as
    // names.
    if (ec != std::errc{} || end != step.data() + step.size() || step.empty()) return std::nullopt;
    return index;
}

}  // namespace

// Readers ask for row after row under the same path ("ROOT>0>table>i>@id"), so the nodes a path
// of names reaches are kept: each query then costs its own steps, not a walk over every row.
std::vector<pugi::xml_node> XmlTable::Walk(const std::vector<std::string_view>& steps) const {
    std::vector<pugi::xml_node> picked{*mDoc};
    const std::vector<pugi::xml_node>* nodes = &picked;  // a kept list is read, never copied
    std::string prefix;
    for (auto step : steps) {
        if (step.empty()) return {};
        if (!prefix.empty()) prefix += '>';
        prefix += step;
        if (auto index = AsIndex(step)) {
            if (*index >= nodes->size()) return {};
            // The braces copy the node before the list is overwritten, which matters when nodes
            // already points at picked.
            picked = {(*nodes)[*index]};
            nodes = &picked;
            continue;
        }
        // Indices are part of the key, so "ROOT>0>table" and "ROOT>1>table" are kept apart.
        auto it = mReached.find(prefix);
        if (it == mReached.end()) {
            std::vector<pugi::xml_node> next;
            std::string name(step);
            for (auto& node : *nodes)
                for (pugi::xml_node child : node.children(name.c_str())) next.push_back(child);
            it = mReached.emplace(prefix, std::move(next)).first;
        }
        // An unordered_map does not move its elements when it grows, so this pointer survives
        // later insertions.
        nodes = &it->second;
        if (nodes->empty()) return {};
    }
    return *nodes;
}

XmlTable XmlTable::Parse(const std::string& text) {
    XmlTable table;
    table.mDoc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = table.mDoc->load_buffer(text.data(), text.size());
    if (!result)
        table.mError = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return table;
}

std::vector<pugi::xml_node> XmlTable::Nodes(const std::string& path) const {
    if (!ok() || !mDoc) return {};
    auto steps = Split(path);
    // An attribute is not a node, so such a path counts as 0.
    if (!steps.empty() && steps.back().starts_with('@')) return {};
    return Walk(steps);
}

std::optional<std::string> XmlTable::Value(const std::string& path) const {
    if (!ok() || !mDoc) return std::nullopt;
    auto steps = Split(path);
    std::string attribute;
    if (!steps.empty() && steps.back().starts_with('@')) {
        attribute = std::string(steps.back().substr(1));
        steps.pop_back();
        // An empty name must stop here, because below it means that the node's text is wanted.
        if (attribute.empty()) return std::nullopt;
    }
    auto nodes = Walk(steps);
    if (nodes.empty()) return std::nullopt;
    // A node without text gives an empty string; nullopt means that nothing was reached.
    if (attribute.empty()) return std::string(nodes.front().child_value());
    pugi::xml_attribute a = nodes.front().attribute(attribute.c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
}

}  // namespace engine
