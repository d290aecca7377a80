#include "figures/figurecompiler.h"

#include <map>

#include "figures/figurechecks.h"
#include "figures/figurefile.h"
#include "figures/figuresource.h"

namespace zt {

CompiledFigures CompileFigures(const std::vector<CategorySource>& sources) {
    static const std::string kBadNames =
        "the names file cannot carry its names: UTF-8 without control characters, at most " +
        std::to_string(kMaxNameSize) + " bytes each";
    CompiledFigures out;
    std::map<SilhouetteKey, std::string> silhouettes;  // to where it was first seen
    for (const CategorySource& src : sources) {
        const SourceFile parsed = ParseFigureSource(src.text);
        for (const SourceError& e : parsed.errors)
            out.errors.push_back(src.name + ":" + std::to_string(e.line) + ": " + e.message);
        int count = 0;
        for (const SourceFigure& f : parsed.figures) {
            const std::string where = src.name + ":" + std::to_string(f.line) + ": " + f.nameEn;
            auto why = CheckFigure(f.figure);
            if (!why) why = CheckCategoryShape(src.category, f.figure);
            if (!why) why = CheckCentred(f.figure);
            if (!why && (!NameStorable(f.nameDe) || !NameStorable(f.nameEn))) why = kBadNames;
            if (why) {
                out.errors.push_back(where + ": " + *why);
                continue;
            }
            const auto [seen, fresh] = silhouettes.emplace(SilhouetteOf(f.figure), where);
            if (!fresh) {
                out.errors.push_back(where + ": the same silhouette as " + seen->second);
                continue;
            }
            if (const auto big = CheckFitsTheFreeMiddle(f.figure))
                out.warnings.push_back(where + ": " + *big);
            for (const int p : UnpinnedPieces(f.figure))
                out.warnings.push_back(where + ": piece " + std::to_string(p) +
                                       " shares neither a corner nor an edge with another piece");
            const auto rec = EncodeRecord(src.category, f.figure);
            out.records.insert(out.records.end(), rec.begin(), rec.end());
            out.names.push_back({f.nameDe, f.nameEn});
            ++count;
        }
        out.counts.push_back(count);
    }
    return out;
}

}  // namespace zt
