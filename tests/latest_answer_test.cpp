// Work off the window's thread whose answer counts only while it is the
// latest asked for.
#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "tests/support/thread_gate.h"
#include "ui/latest_answer.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Takes the answers posted so far, without waiting for more.
void takeAnswers()
{
    QCoreApplication::processEvents();
}

struct Owner : QObject {
    LatestAnswer<int> answer{*this};
    std::vector<int> taken;
    std::vector<QThread*> takenOn;

    void ask(ThreadGate& gate, int value, std::atomic<int>* stopped = nullptr)
    {
        answer.ask(
            [&gate, value, stopped](std::stop_token stop) {
                if (!gate.pass(stop) && stopped)
                    ++*stopped;
                return value;
            },
            [this](int v) {
                taken.push_back(v);
                takenOn.push_back(QThread::currentThread());
            });
    }
};

TEST(LatestAnswer, TakesTheAnswerOnItsOwnersThread)
{
    Owner owner;
    ThreadGate second;
    second.open();
    owner.ask(second, 8);
    EXPECT_TRUE(owner.answer.isBusy());
    ASSERT_TRUE(second.waitForArrivals(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.taken.empty(); },
                                int(std::chrono::milliseconds(kThreadBound).count())));
    EXPECT_EQ(owner.taken, std::vector<int>{8});
    EXPECT_EQ(owner.takenOn, std::vector<QThread*>{QThread::currentThread()});
    EXPECT_FALSE(owner.answer.isBusy());
}

TEST(LatestAnswer, ANewerAskStopsTheWorkUnderWayAndOnlyItsAnswerIsTaken)
{
    Owner owner;
    ThreadGate held;
    std::atomic<int> stopped = 0;
    owner.ask(held, 1, &stopped);
    ASSERT_TRUE(held.waitForArrivals(1));

    ThreadGate free;
    free.open();
    owner.ask(free, 2);
    EXPECT_EQ(stopped, 1) << "the older work was told to stop, and waited for";
    ASSERT_TRUE(free.waitForArrivals(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owner.taken.empty(); },
                                int(std::chrono::milliseconds(kThreadBound).count())));
    takeAnswers();
    EXPECT_EQ(owner.taken, std::vector<int>{2});
}

TEST(LatestAnswer, AnOwnerThatGoesWhileWorkIsUnderWayStopsItAndTakesNothing)
{
    std::atomic<int> stopped = 0;
    ThreadGate held;
    {
        auto owner = std::make_unique<Owner>();
        owner->ask(held, 3, &stopped);
        ASSERT_TRUE(held.waitForArrivals(1));
    }
    EXPECT_EQ(stopped, 1);
    takeAnswers(); // nothing is posted to the owner that is gone
}

TEST(LatestAnswer, AnAnswerPostedBeforeACancelIsDropped)
{
    Owner owner;
    ThreadGate gate;
    gate.open();
    owner.ask(gate, 4);
    ASSERT_TRUE(gate.waitForArrivals(1));
    // Let the work end and post its answer, then cancel before it is taken.
    owner.answer.cancel();
    takeAnswers();
    EXPECT_TRUE(owner.taken.empty());
}

} // namespace
