// Image drawers: one function per kind of object; a recipe row picks the kind, size, colour and variant.
#pragma once
#include <string>
#include <vector>

#include "codec.h"
#include "paint.h"
#include "recipes.h"
#include "rng.h"

namespace assetgen {

// What a drawer gets: a transparent canvas of the recipe's size (pixels = design units).
struct Art {
    cairo_t* cr;
    double w, h;
    const ImageRecipe& recipe;
    Pen pen;
    Rng rng;

    Rgb base() const { return recipe.colour; }
    Tones tones() const { return tonesOf(recipe.colour); }
    double minSide() const { return w < h ? w : h; }
    double line() const { return pen.lineFor(minSide()); }
    // The variant split at ':' — field(0) is the first part; number(i) reads a field as an integer.
    std::string field(std::size_t i) const;
    int number(std::size_t i = 0, int fallback = 1) const;
};

using Drawer = void (*)(Art&);

// The drawer for a kind, or nullptr.
Drawer findDrawer(const std::string& kind);
std::vector<std::string> drawerKinds();

// Whether the recipe's art is meant to run past its canvas (backdrops, strips that join others); every
// other drawing is kept inside its canvas.
bool runsOffCanvas(const ImageRecipe& recipe);

// Renders one recipe to PNG bytes; empty with `error` set on an unknown kind.
Bytes renderImage(const ImageRecipe& recipe, std::string& error);

}  // namespace assetgen
