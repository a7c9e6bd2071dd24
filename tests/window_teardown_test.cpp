// The window closed while work of its own is under way on another thread: a
// picture load, a solve, a build of the solver's tables. Each thread is
// stopped and waited for, and nothing it does afterwards reaches the window
// that is gone; under AddressSanitizer, a touch of freed memory would say so.
#include "engine/solver/table_file.h"
#include "engine/solver_bridge.h"
#include "tests/support/korf_instances.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/window_fixture.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// A window whose picture reader and table build stop at gates the test
// holds, and then do their real work.
class WindowTeardown : public WindowTest {
protected:
    void adjustServices(PlatformServices& services) override
    {
        services.readPicture = [this](const PictureOrigin& origin, const PictureRequest& request) {
            const bool letThrough = reading_.pass(request.stop);
            readerStopped_ = !letThrough && request.stop.stop_requested();
            return readPictureAt(origin.nativePath, request);
        };
        services.solverTables.build =
            [this](std::stop_token stop) -> std::shared_ptr<const solving::FourByFourHeuristic> {
            if (!building_.pass(stop)) {
                buildStopped_ = true;
                return nullptr;
            }
            return solving::readTableFile(TESSARINE_SOLVER_TABLES).tables;
        };
    }

    // The window goes, as when the player closes it, with all it owns.
    void closeWindow()
    {
        window_->close();
        window_.reset();
        // Whatever a thread posted on its way out meets no window.
        QCoreApplication::processEvents();
    }

    ThreadGate reading_;
    ThreadGate building_;
    std::atomic<bool> readerStopped_ = false;
    std::atomic<bool> buildStopped_ = false;
};

TEST_F(WindowTeardown, WhileAPictureLoads)
{
    const QString path = tessarine::testing::writeFile(
        QDir(data_.path()), QStringLiteral("wide.bmp"),
        tessarine::testing::bitmapFile(tessarine::testing::blockPicture({600, 300}), 8));
    window_->pictures().load(path);
    ASSERT_TRUE(reading_.waitForArrivals(1));
    ASSERT_TRUE(window_->pictures().isLoading());
    closeWindow();
    EXPECT_TRUE(readerStopped_) << "the reader was told to stop, and was waited for";
}

TEST_F(WindowTeardown, WhileTheSolverSolves)
{
    building_.open();
    // Eighty moves from solved: the search takes its whole bounded effort.
    start(tilesOf(
        gameStateOf(fixtures::fromKorf({15, 14, 8, 12, 10, 11, 9, 13, 2, 6, 5, 1, 3, 7, 4, 0}))));
    ASSERT_TRUE(waitForSolverTables());
    window_->solver().solve();
    ASSERT_TRUE(window_->solver().isAnswering());
    closeWindow();
}

TEST_F(WindowTeardown, WhileTheSolversTablesAreBuilt)
{
    start(oneMoveFromSolved(4)); // the first deal of 4 x 4 starts the build
    ASSERT_TRUE(building_.waitForArrivals(1));
    closeWindow();
    EXPECT_TRUE(buildStopped_) << "the build was told to stop, and was waited for";
}

} // namespace
