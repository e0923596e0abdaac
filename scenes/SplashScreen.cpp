// The splash screen: backdrop and a pulsing logo; the ads start 3.1 s in, the title follows 1 s later.
// Half a second in, once its own art is up, it names the title's art so that it decodes meanwhile.
#include "scenes/SplashScreen.h"

#include "app/Globals.h"
#include "bridge/AdNetwork.h"
#include "engine/action.h"
#include "engine/director.h"
#include "scenes/FrontEnd.h"
#include "scenes/MainScreen.h"

using namespace gw;

Ptr<Scene> SplashScreen::createScene() { return frontend::SceneOf<SplashScreen>(); }

Ptr<SplashScreen> SplashScreen::create() { return frontend::Create<SplashScreen>(); }

bool SplashScreen::init() {
    Vec2 centre{ViewX(320), ViewY(568)};
    Sprite* backdrop = frontend::AddSprite(this, "SplashScreen.png", centre);
    // The backdrop image is drawn small and shown three times its size.
    backdrop->setScale(3);
    Sprite* logo = frontend::AddSprite(this, "SplashScreen_1.png", centre, 0, "SplashLogo");
    logo->run(RepeatForever(Seq(ScaleTo(0.8f, 1.1f), ScaleTo(0.8f, 1.0f))));
    scheduleOnce([this] { PrepareAds(); }, 0.1f);
    scheduleOnce([] { MainScreen::PrefetchArt(); }, 0.5f, "title art");
    return true;
}

void SplashScreen::PrepareAds() {
    AdNetwork* ads = AdNetwork::getInstance();
    ads->AndroidAllAdLoad();
    run(Seq(Delay(3), Call([this, ads] {
                ads->StartPlugin();
                ads->LoadAds();
                scheduleOnce([this] { ShowTitle(); }, 1.0f);
            })));
}

void SplashScreen::ShowTitle() { Director::instance().replaceScene(MainScreen::createScene()); }
