// Making levels by id: each built level answers with a fresh scene of its class.
#include "levels/LevelRegistry.h"

#include "levels/BagDecorationView.h"
#include "levels/BlushToolMakeView.h"
#include "levels/BrushToolMakerView.h"
#include "levels/EyeBrowToolMakerView.h"
#include "levels/EyeLashToolMakerView.h"
#include "levels/NailPoliseMakerView.h"
#include "levels/ToolBoxMakingView.h"

gw::Ptr<gw::Scene> createLevelScene(int id) {
    switch (id) {
        case 1:
            return ToolBoxMakingView::createScene();
        case 2:
            return BlushToolMakeView::createScene();
        case 3:
            return NailPoliseMakerView::createScene();
        case 4:
            return EyeLashToolMakerView::createScene();
        case 5:
            return EyeBrowToolMakerView::createScene();
        case 6:
            return BrushToolMakerView::createScene();
        case 7:
            return BagDecorationView::createScene();
        default:
            return nullptr;
    }
}
