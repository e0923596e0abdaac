// The front end's catalog of making levels, one per process.
#include "scenes/LevelCatalog.h"

LevelCatalog& levelCatalog() {
    static LevelCatalog catalog;
    return catalog;
}
