// Making levels by id: each built level answers with a fresh scene of its class.
#include "levels/LevelRegistry.h"

#include "levels/EyeLashToolMakerView.h"

gw::Ptr<gw::Scene> createLevelScene(int id) {
    switch (id) {
        case 4:
            return EyeLashToolMakerView::createScene();
        default:
            return nullptr;
    }
}
