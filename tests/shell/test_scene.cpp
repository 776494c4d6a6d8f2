/*
 * Defines the two scene records of the test screen and opens the first in a running game.
 */
#include "shell/test_scene.h"

#include "playtest/playtest.h"

namespace kivo {

const Scene TestScene::FIRST{"first", "FIRST", SceneMusicConfigEnum::IN_MATCH_MUSIC, "TestScene"};
const Scene TestScene::SECOND{"second", "Second", SceneMusicConfigEnum::CONTINUE_WHATEVER_IS_PLAYING, "TestScene"};

TestScene& TestScene::open(Playtest& game) {
    // The static makes the registration happen once per process, however many tests open the
    // screen, and before the load below.
    [[maybe_unused]] static const int type = qmlRegisterType<TestScene>("Kivo.Tests", 1, 0, "TestSceneBase");
    Scene::load(FIRST);
    game.scene("first");
    return dynamic_cast<TestScene&>(*current());
}

} // namespace kivo
