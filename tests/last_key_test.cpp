// "Last Key" reads inside its box: every letter of each key's name lies below
// the frame's top border line and above its bottom one, at any density.
#include "tests/support/last_key_check.h"
#include "tests/support/window_fixture.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

TEST_F(WindowTest, EveryLetterOfTheLastKeyLiesInsideItsBox)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    expectEveryLetterOfTheLastKeyInsideItsBox(*window_, [this](Qt::Key key) { press(key); });
}

} // namespace
