#pragma once
// The moves a player has in a quiet state, each as the driver lines that
// make it with real taps: every enabled spot whose centre takes the tap
// (with the item selected now), selecting an item of the box, opening an
// item's close-up, reading an open dialogue through, and leaving through
// the menu to continue from stage select. Adverts, hints, the shop, the
// debug panel and the box's page arrows are not moves.
//
// Selecting is a pure move: it changes which item is selected and the
// box's page, nothing else, and any selection is one tap from any other.
// So the states that differ only in which item is selected (some item is,
// and a tap reaches every item) are one class, kept as the state with the
// first item by name selected (which does not depend on the box's order,
// no part of a state either: see snapshot.cpp).
#include <string>
#include <vector>

namespace explore {

class World;

struct Move {
    static constexpr std::size_t notAContinue = static_cast<std::size_t>(-1);

    Move(std::vector<std::string> lines_, std::string spot_ = {}, bool oncePerClass_ = false,
         std::size_t storedFrom_ = notAContinue)
        : lines(std::move(lines_)), spot(std::move(spot_)), oncePerClass(oncePerClass_), storedFrom(storedFrom_) {}

    std::vector<std::string> lines;
    std::string spot;           // the spot a tap move taps, empty for the others
    // Run once for a class of selections: it names its item itself (a
    // select, an item's close-up), or it leaves the stage (what a continue
    // restores is what is stored, whatever is selected).
    bool oncePerClass{false};
    // For a leave-and-continue, the first of its lines made at stage
    // select: what they lead to follows from the state store alone.
    std::size_t storedFrom{notAContinue};
    // A move made while a step sequence ran (at one of its waits), and the
    // state store then.
    bool midSequence{false};
    std::string storedAtWait;

    bool isContinue() const { return storedFrom != notAContinue; }
};

// What the item box holds and offers in a quiet state.
struct BoxChoice {
    std::vector<std::string> items;  // front first
    std::string selected;            // "" when none is
    int page{0};
    std::string kept;  // the item selected in the class's kept state: the first by name
    int keptPage{0};   // the page that shows it
    bool everyItemReachable{false};  // a tap (after the arrows) selects each item
    bool selectingIsPure{false};     // selecting starts nothing of the game's

    // The state stands for every state that differs from it only in which item is selected.
    bool oneClass() const { return !selected.empty() && everyItemReachable && selectingIsPure; }
    bool isKeptOfClass() const { return oneClass() && selected == kept && page == keptPage; }
};

BoxChoice boxChoiceIn(World& world);

std::vector<Move> movesIn(World& world, const BoxChoice& box);

// The moves a player has at a wait of a running step sequence: a tap on
// every enabled spot that takes it, each item the box lets be selected
// (or, when it is, its close-up opened), reading an open line, and leaving
// through the menu, as soon as its buttons are there, to continue. No
// selection is pure here: the sequence may ask for it when it resumes.
std::vector<Move> midSequenceMovesIn(World& world);

// The menu takes a tap: leaving to continue is a move.
bool canLeave(World& world);

// The items of the box, front first.
std::vector<std::string> itemsInBox(World& world);

}  // namespace explore
