// The human-readable figure sources under data/figures and the checks every figure must
// pass before it goes into the figure file. See data/figures/README.md for the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/records.h"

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

// Why a figure cannot be played as stored, or nothing when it can: a piece leaves the
// raster, a piece does not fit among those laid before it, or the silhouette reaches the
// raster's last column or row (where the solution check could never accept it).
std::optional<std::string> CheckFigure(const TFigure& f);

}  // namespace zt
