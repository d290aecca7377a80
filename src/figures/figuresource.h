// The human-readable figure sources under data/figures. See data/figures/README.md for the
// format; figurechecks.h has what a figure must pass before it goes into the figure file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/records.h"

namespace zt {

struct SourceFigure {
    std::string nameDe;
    std::string nameEn;
    int line = 0;  // where it starts in its source file
    TFigure figure;
};

struct SourceError {
    int line = 0;
    std::string message;
};

struct SourceFile {
    std::vector<SourceFigure> figures;
    std::vector<SourceError> errors;
};

// Parses one category's source text. Outline pieces are matched to their orientation and
// anchor; a figure given by outlines is centred on the raster.
SourceFile ParseFigureSource(const std::string& text);

}  // namespace zt
