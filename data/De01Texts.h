#pragma once
// The stored texts of the catalogue's commands, by position 1-31.

struct CatalogueText
{
    const char *name;
    const char *parameter; // name of its one text parameter, bound to the text's one "?"; null when none
    const char *text;
    bool returnsRows = true;
};

namespace De01Texts {
constexpr int kCount = 31;
const CatalogueText &at(int position);
} // namespace De01Texts
