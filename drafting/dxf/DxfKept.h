#pragma once

// What the host does not show but keeps for a save, as dxflib read it and will write it:
// texts of the model, and the text styles they use. Only the reader and the writer see
// inside; the rest of the host holds it whole.

#include "dl_entities.h"

#include <QString>

#include <vector>

namespace zu::drafting {

struct KeptObjects {
    struct Text {
        DL_TextData data; // text and style in UTF-8
        QString layer;
        int color = 256; // by layer
    };
    std::vector<Text> texts;
    std::vector<DL_StyleData> styles; // names in the host's own encoding
};

} // namespace zu::drafting
