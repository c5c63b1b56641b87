/*
 * Checks the scatter and chase schedule that GhostGroup runs, and which ghosts are released from
 * their start places. The group counts phaseTimer down by each update's time; once it reaches
 * zero, the next update switches, raising phaseIndex and setting every ghost's mode, with Chase on
 * odd indexes. A timer that passes below zero is first set to 0 in its own update. setup restarts
 * the timer at 7 seconds but keeps phaseIndex and the modes, and after index 7 nothing switches.
 * The release tests check which ghosts move in the first update, by level and pellets eaten.
 */
#include "GhostFixture.h"

#include <vector>

namespace {

// A switch seen at a frame number, with the phaseTimer it set.
struct Switch {
    int frame;
    float newTimer;
};

struct ScheduleCase {
    int level;
    std::vector<Switch> switches;
};

class ScheduleSequence : public GhostTest, public ::testing::WithParamInterface<ScheduleCase> {};

} // namespace

// With quarter-second frames every whole duration counts down to exactly 0, and the
// switch comes in the next frame; 0.17 passes below zero, is set to 0, then switches.
TEST_P(ScheduleSequence, RunsEverySwitchInItsFrameThenChasesForGood)
{
    const ScheduleCase& c = GetParam();
    group->setup(maze->ghostStarts, c.level);
    EXPECT_EQ(group->phaseTimer, 7.0f);

    std::vector<Switch> seen;
    // Runs 400 frames, 100 seconds, past the last expected switch, so any extra switch would be
    // seen.
    for (int frame = 1; frame <= c.switches.back().frame + 400; ++frame) {
        const int before = group->phaseIndex;
        updateGroup(0.25f, c.level);
        if (group->phaseIndex != before) {
            // Records the new timer value right after the switch, as the switch set it.
            seen.push_back({frame, group->phaseTimer});
            // All four switch, released or not; Chase on odd switch counts.
            for (const Ghost& ghost : group->ghosts)
                EXPECT_EQ(ghost.mode, group->phaseIndex % 2 == 1 ? Chase : Scatter);
        }
    }
    ASSERT_EQ(seen.size(), c.switches.size());
    for (std::size_t k = 0; k < seen.size(); ++k) {
        // Worked from the start: 7 s takes 29 frames, so the first switch is at frame 29; 20 s
        // takes 81, giving 110; then come 139, 220, 241, 322 and 343. On later levels 1033 s takes
        // 4133 frames, and 241 + 4133 = 4374; 0.17 goes below zero at 4375, is zeroed at 4376 and
        // switches at 4377.
        EXPECT_EQ(seen[k].frame, c.switches[k].frame) << "switch " << k + 1;
        EXPECT_EQ(seen[k].newTimer, c.switches[k].newTimer) << "switch " << k + 1;
    }
    // Seven switches in all, and the timer stays at 0 after the last.
    EXPECT_EQ(group->phaseIndex, 7);
    EXPECT_EQ(group->phaseTimer, 0.0f);
}

// Level 1: S7 C20 S7 C20 S5 C20 S5; later: S7 C20 S7 C20 S5 C1033 S0.17. A whole
// duration D takes 4D + 1 quarter frames, 0.17 takes three.
INSTANTIATE_TEST_SUITE_P(Levels, ScheduleSequence,
                         ::testing::Values(ScheduleCase{1,
                                                        {{29, 20.0f},
                                                         {110, 7.0f},
                                                         {139, 20.0f},
                                                         {220, 5.0f},
                                                         {241, 20.0f},
                                                         {322, 5.0f},
                                                         {343, 0.0f}}},
                                           ScheduleCase{2,
                                                        {{29, 20.0f},
                                                         {110, 7.0f},
                                                         {139, 20.0f},
                                                         {220, 5.0f},
                                                         {241, 1033.0f},
                                                         {4374, 0.17f},
                                                         {4377, 0.0f}}},
                                           ScheduleCase{5,
                                                        {{29, 20.0f},
                                                         {110, 7.0f},
                                                         {139, 20.0f},
                                                         {220, 5.0f},
                                                         {241, 1033.0f},
                                                         {4374, 0.17f},
                                                         {4377, 0.0f}}}));

TEST_F(GhostTest, CountdownBelowZeroIsZeroedBeforeTheSwitch)
{
    // 0.1 - 0.25 leaves -0.15: below zero, but no switch yet.
    group->phaseTimer = 0.1f;
    updateGroup(0.25f);
    EXPECT_LT(group->phaseTimer, 0.0f);
    updateGroup(0.25f);
    // The second update only clamps the timer to 0; the switch waits for the third.
    EXPECT_EQ(group->phaseTimer, 0.0f);
    EXPECT_EQ(group->phaseIndex, 0);
    updateGroup(0.25f);
    EXPECT_EQ(group->phaseIndex, 1);
    EXPECT_EQ(group->ghosts[0].mode, Chase);
}

TEST_F(GhostTest, SetupRestartsTheCountdownButKeepsModeAndPlace)
{
    // Into the second chase (three switches made), then a lost life.
    group->phaseIndex = 3;
    for (Ghost& ghost : group->ghosts)
        ghost.mode = Chase;
    group->phaseTimer = 12.0f;
    // A setup from phase 3 with 12 seconds left puts only the timer back to 7.
    group->setup(maze->ghostStarts, 1);
    EXPECT_EQ(group->phaseTimer, 7.0f);
    EXPECT_EQ(group->phaseIndex, 3);
    for (const Ghost& ghost : group->ghosts)
        EXPECT_EQ(ghost.mode, Chase);

    // Seven more seconds of chase, then the third scatter with its own length.
    for (int frame = 0; frame < 28; ++frame)
        updateGroup(0.25f);
    // 28 quarter frames bring 7 seconds to exactly 0 without a switch; the 29th switches to phase
    // 4, a Scatter of 5 seconds.
    EXPECT_EQ(group->phaseIndex, 3);
    updateGroup(0.25f);
    EXPECT_EQ(group->phaseIndex, 4);
    EXPECT_EQ(group->ghosts[2].mode, Scatter);
    EXPECT_EQ(group->phaseTimer, 5.0f);
}

TEST_F(GhostTest, AfterTheLastSwitchSetupsSwitchNothing)
{
    group->phaseIndex = 7;
    for (Ghost& ghost : group->ghosts)
        ghost.mode = Chase;
    group->setup(maze->ghostStarts, 2);
    for (int frame = 0; frame < 100; ++frame)
        updateGroup(0.25f, 2);
    // Setup still restarts the timer at 7, which counts down to 0 within the hundred frames and
    // stays there, with no switch past index 7.
    EXPECT_EQ(group->phaseIndex, 7);
    EXPECT_EQ(group->phaseTimer, 0.0f);
    for (const Ghost& ghost : group->ghosts)
        EXPECT_EQ(ghost.mode, Chase);
}

namespace {

// Whether ghosts 2 and 3 leave their start places in the first update for a given level and pellet
// count.
struct ReleaseCase {
    int level;
    int pelletsEaten;
    bool ghost2Moves;
    bool ghost3Moves;
};

class Release : public GhostTest, public ::testing::WithParamInterface<ReleaseCase> {};

} // namespace

TEST_P(Release, GhostsLeaveTheirPlaceByLevelAndPellets)
{
    const ReleaseCase& c = GetParam();
    group->setup(maze->ghostStarts, c.level);
    player->pelletsEaten = c.pelletsEaten;
    // One short update is enough: a released ghost moves off its start, and a waiting one stays
    // put.
    updateGroup(1.0f / 128.0f, c.level);
    const auto moved = [&](int i) {
        const Ghost& ghost = group->ghosts[i];
        return ghost.x != maze->ghostStarts[i].x || ghost.y != maze->ghostStarts[i].y;
    };
    // Ghosts 0 and 1 move at every level in the table.
    EXPECT_TRUE(moved(0));
    EXPECT_TRUE(moved(1));
    EXPECT_EQ(moved(2), c.ghost2Moves);
    EXPECT_EQ(moved(3), c.ghost3Moves);
}

// Level 1 releases ghost 2 at 30 pellets and ghost 3 at 60; level 2 releases ghost 2 at once and
// ghost 3 at 50; at levels 3 and 9 all move at once. Each threshold is tested one below its value
// and at it.
INSTANTIATE_TEST_SUITE_P(Table, Release,
                         ::testing::Values(ReleaseCase{1, 0, false, false},
                                           ReleaseCase{1, 29, false, false},
                                           ReleaseCase{1, 30, true, false},
                                           ReleaseCase{1, 59, true, false},
                                           ReleaseCase{1, 60, true, true},
                                           ReleaseCase{2, 0, true, false},
                                           ReleaseCase{2, 49, true, false},
                                           ReleaseCase{2, 50, true, true},
                                           ReleaseCase{3, 0, true, true},
                                           ReleaseCase{9, 0, true, true}));

TEST_F(GhostTest, AWaitingGhostIsNeitherFrightenedNorTouched)
{
    // The player sits on ghost 3's start, and at level 1 with no pellets eaten that ghost is still
    // waiting.
    const sf::Vector2f start = maze->ghostStarts[3];
    player->x = start.x;
    player->y = start.y;

    player->powerTimer = 5.0f;
    updateGroup(1.0f / 128.0f);
    EXPECT_FALSE(group->ghosts[3].frightened);
    // Ghost 1, already released, does turn frightened.
    EXPECT_TRUE(group->ghosts[1].frightened);

    // Sitting on the player without power: still no catch.
    player->powerTimer = 0.0f;
    for (int frame = 0; frame < 10; ++frame)
        updateGroup(1.0f / 128.0f);
    EXPECT_FALSE(player->dying);
    EXPECT_EQ(player->lives, 3);
    EXPECT_EQ(group->ghosts[3].x, start.x);
    EXPECT_EQ(group->ghosts[3].y, start.y);

    // Released while the power still runs: frightened in its first update.
    player->powerTimer = 5.0f;
    // 60 pellets release ghost 3 at level 1, and the player is moved away so no catch can happen.
    player->pelletsEaten = 60;
    player->x = 10000.0f;
    updateGroup(1.0f / 128.0f);
    EXPECT_TRUE(group->ghosts[3].frightened);
    // A ghost released under power runs at 40 from its first update.
    EXPECT_EQ(group->ghosts[3].speed, 40.0f);
}
