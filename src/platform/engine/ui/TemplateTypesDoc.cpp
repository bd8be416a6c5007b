// Markdown of the component types in the field registry.
#include "platform/engine/ui/TemplateTypesDoc.h"

#include <stdexcept>

#include "platform/engine/ui/FieldRegistry.h"

namespace vantrel::engine::ui {
namespace {

// Writes the registry's component types as a Markdown table and puts that table into a document
// between two marker lines. TemplateTypesTable builds one row per type, with FieldText describing
// its fields and Cell making the text fit a table cell. ReplaceTemplateTypesTable then swaps the
// old table for the new one. Both markers include their line break, so the table starts and ends
// on lines of its own.
constexpr std::string_view kBegin = "<!-- template types: begin -->\n";
constexpr std::string_view kEnd = "<!-- template types: end -->\n";

/// A cell's text: table rows cannot hold line breaks or bare bars.
std::string Cell(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += ' ';
        } else if (c == '|') {
            out += "\\|";
        } else if (c == '<') {
            out += "&lt;";  // markup in a doc is shown, not rendered
        } else {
            out += c;
        }
    }
    return out;
}

// Enumerations list their names, component fields add the name of the type they refer to, and
// record fields call this method again for each inner field, so nested records end up in nested
// parentheses.
std::string FieldText(const ComponentRegistry& registry, const FieldInfo& f) {
    std::string text = "`" + f.name + "` (";
    if (f.kind == FieldKind::Enum) {
        for (std::size_t i = 0; i < f.enumNames.size(); ++i) {
            text += (i == 0 ? "`" : ", `") + f.enumNames[i] + "`";
        }
    } else if (f.kind == FieldKind::Records) {
        text += "records of";
        for (std::size_t i = 0; i < f.recordFields.size(); ++i) {
            text += (i == 0 ? " " : ", ") + FieldText(registry, f.recordFields[i]);
        }
    } else if (f.componentType != typeid(void)) {
        text += std::string(FieldKindName(f.kind)) + " " +
                std::string(registry.NameOf(f.componentType));
    } else {
        text += FieldKindName(f.kind);
    }
    return text + ")";
}

}  // namespace

std::string TemplateTypesTable(const ComponentRegistry& registry) {
    std::string table = "| type | base | fields of its own | what it is |\n|---|---|---|---|\n";
    for (const ComponentType& type : registry.types()) {
        // A type without a create function cannot be added by a template, so it gets no row,
        // though its name can still appear as another type's base.
        if (!type.create) {
            continue;
        }
        std::string fields;
        for (const FieldInfo& f : type.fields) {
            fields += (fields.empty() ? "" : ", ") + FieldText(registry, f);
        }
        const std::string base(registry.NameOf(type.base));
        table += "| `" + type.name + "` | " + (base.empty() ? "" : "`" + base + "`") + " | " +
                 Cell(fields) + " | " + Cell(type.doc) + " |\n";
    }
    return table;
}

std::string ReplaceTemplateTypesTable(const std::string& document, const std::string& table) {
    const std::size_t begin = document.find(kBegin);
    const std::size_t end = document.find(kEnd);
    // Only the first occurrence of each marker counts, and they must stand in order.
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        throw std::invalid_argument("no template types markers in the document");
    }
    // Both markers stay in the result, so the replacement can be repeated on its own output.
    const std::size_t from = begin + kBegin.size();
    return document.substr(0, from) + table + document.substr(end);
}

}  // namespace vantrel::engine::ui
