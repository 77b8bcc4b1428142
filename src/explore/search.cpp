#include "explore/search.hpp"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include "engine/game_stat.hpp"
#include "engine/item_box_cell.hpp"
#include "explore/appearance.hpp"
#include "explore/crash_note.hpp"
#include "explore/moves.hpp"
#include "explore/snapshot.hpp"
#include "explore/world.hpp"
#include "platform/log.hpp"
#include "shell/gamebase.hpp"
#include "shell/kyakuhon_manager.hpp"
#include "stages/stage_controller.hpp"

namespace explore {
namespace {

using Lines = std::vector<std::string>;

struct KeyHash {
    // The shift keeps keys with two equal halves from all hashing to 0.
    std::size_t operator()(const StateKey& k) const { return static_cast<std::size_t>(k.a ^ (k.b << 1)); }
};

// Kept for the whole run, for every state found. A state's id is its index in states_, and the
// parent links lead back to the new game, which is state 0 with parent -1.
struct State {
    StateKey key;
    int parent{-1};
    Lines move;  // the move from the parent that first reached it
    int depth{0};
    bool clears{false};  // one of its moves reaches the clear
};

// A state kept until it is expanded: its parts that differ from the new game's.
struct Stored {
    struct Part {
        std::uint32_t index;
        std::uint64_t hash;
        std::string bytes;
    };
    int id;
    StateKey key;
    std::string globals;
    // In ascending order of index, which materialize relies on.
    std::vector<Part> changed;
};

// One thread's game: its world, what it holds now and the state it expands.
struct Worker {
    World& world;
    Capturer capturer;
    Snapshot target;  // the state being expanded
    Snapshot live;    // what the world holds now
    bool liveKnown{false};

    explicit Worker(World& w) : world(w), capturer(w.runtime(), w.scenes()) {}
};

// The search proper. Its threads share the states, the edges and the
// findings (under `shared_`), each expanding states in its own world, a
// breadth-first level at a time, so that each state is reached by a
// shortest path.
class Search {
public:
    Search(World& world, const Options& options) : first_(world), options_(options) {}

    Result run();

private:
    void work(Worker& w);  // expands states of the level until none is left
    void expand(Worker& w, const Stored& stored);
    // Runs `move` from the state being expanded, then, when the game asked
    // which item is selected, the same with each other item of a class of
    // selections; with `intoSequences`, each move at a wait of a sequence
    // the move started, too. False when the state could not be put back.
    bool tryMove(Worker& w, int from, const Move& move, const BoxChoice& box, bool intoSequences);
    struct Ran {
        bool askedSelection{false};
        std::vector<Move> atWaits;  // the moves at the waits of the sequences it started
        std::string storedAtEnd;    // the state store once quiet again
        bool reachedState{false};   // it led to a state of the search that can be left to continue
    };
    // Runs one move from the live state `from`: a new state, the clear, or a fault.
    Ran runMove(Worker& w, int from, const Move& move, bool intoSequences);
    // A continue made at a wait of a sequence that stored nothing after it
    // leads where a continue from the state the move led to does.
    bool continuedAsAfter(int from, const Move& atWait, const Ran& ran);
    // Selects the class's kept item when the state is one of a class of selections.
    std::string keepOfClass(Worker& w, Lines& lines);
    bool putBack(Worker& w, const Snapshot& target);
    Snapshot materialize(const Stored& stored) const;
    void noteContinue(const Appearance& live, const Appearance& continued, int to);
    void noteContinued(const std::string& stored, int to);
    // The state's id, and whether it is new.
    std::pair<int, bool> admit(const Snapshot& s, int parent, const Lines& move);
    void fault(const std::string& what, int from, const Lines& move, std::vector<std::string> details = {});
    std::vector<Lines> pathTo(int id) const;
    void noteContent(World& world);
    void findDeadEnds();
    void findUnreachable();

    World& first_;
    Options options_;
    Result result_;
    Snapshot base_;
    std::string clearFlag_;

    // Shared by the threads, under shared_.
    mutable std::mutex shared_;
    std::vector<State> states_;
    std::unordered_map<StateKey, int, KeyHash> ids_;
    std::deque<Stored> queue_;  // the next level
    std::vector<std::pair<int, int>> edges_;
    std::set<std::string> faultsSeen_;
    struct Seen {
        std::size_t finding;
        std::size_t times;
    };
    std::map<std::string, Seen> continueFindings_;  // each difference -> its finding
    // A continue rebuilds the stage from what is stored alone, so its
    // outcome is known once it was seen for the same stored state.
    struct Continued {
        int state;
        Appearance appearance;
    };
    std::map<std::string, Continued> continued_;
    // Continues made at waits whose outcome is that of a continue from the
    // same stored state, not made yet: the states they start from.
    std::map<std::string, std::vector<int>> continuesAwaited_;
    std::set<std::string> spotsSeen_, itemsSeen_, linesSaid_, hintsSeen_;
    std::size_t nextProgress_{20000};
    bool stopped_{false};

    // The level being expanded, taken by the threads one state at a time.
    std::vector<Stored> level_;
    std::atomic<std::size_t> cursor_{0};
};

Result Search::run() {
    const auto started = std::chrono::steady_clock::now();
    platform::log::setEcho(false);
    Worker first(first_);
    if (std::string error = first_.load(); !error.empty()) {
        result_.totals.complete = false;
        result_.totals.stoppedBecause = error;
        return result_;
    }
    result_.stage = first_.stage();
    result_.newGame = first_.newGameLines();
    clearFlag_ = first_.controller()->data().clearFlag;
    for (const std::string& line : result_.newGame) {
        if (std::string error = first_.run(line); !error.empty()) {
            result_.totals.complete = false;
            result_.totals.stoppedBecause = "the new game failed: " + line + ": " + error;
            return result_;
        }
    }
    if (std::string error = first_.settle(); !error.empty()) fault(error, -1, {});
    base_ = first.capturer.capture();
    first.live = base_;
    first.liveKnown = true;
    admit(base_, -1, {});
    noteContent(first_);

    // The other threads, each with a world of its own made on it (the
    // game's process-wide state is per thread).
    const int threads = std::max(1, options_.threads);
    std::barrier<> levelBoundary(threads);
    bool finished = false;
    std::vector<std::thread> others;
    for (int i = 1; i < threads; ++i)
        others.emplace_back([&] {
            platform::log::setEcho(false);
            std::unique_ptr<World> world = options_.anotherWorld ? options_.anotherWorld() : nullptr;
            std::unique_ptr<Worker> w = world ? std::make_unique<Worker>(*world) : nullptr;
            for (;;) {
                levelBoundary.arrive_and_wait();  // a level is ready, or the search is over
                if (finished) break;
                if (w) work(*w);
                levelBoundary.arrive_and_wait();  // the level is done
            }
        });
    for (;;) {
        {
            std::lock_guard lock(shared_);
            if (queue_.empty() || stopped_) break;
            level_.assign(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
            queue_.clear();
            cursor_ = 0;
        }
        levelBoundary.arrive_and_wait();
        work(first);
        levelBoundary.arrive_and_wait();
    }
    finished = true;
    levelBoundary.arrive_and_wait();
    for (std::thread& t : others) t.join();
    crash_note::clear();
    for (const auto& [key, seen] : continueFindings_)
        result_.findings[seen.finding].details.push_back("seen after " + std::to_string(seen.times) + " continues");
    if (result_.totals.complete) findDeadEnds();
    findUnreachable();
    result_.totals.states = states_.size();
    result_.totals.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result_;
}

void Search::work(Worker& w) {
    for (std::size_t i = cursor_++; i < level_.size(); i = cursor_++) {
        {
            std::lock_guard lock(shared_);
            if (stopped_) return;
            if (states_.size() > options_.maxStates) {
                stopped_ = true;
                result_.totals.complete = false;
                result_.totals.stoppedBecause = "the search stopped after " + std::to_string(options_.maxStates) +
                                                " states (--max-states); dead ends are not reported for an unfinished search";
                return;
            }
            // A long search says how far it is, on the standard error.
            if (states_.size() >= nextProgress_) {
                std::fprintf(stderr, "explore %s: %zu states, %zu moves, %zu to expand\n", result_.stage.c_str(),
                             states_.size(), result_.totals.moves, level_.size() - i + queue_.size());
                nextProgress_ += 20000;
            }
        }
        expand(w, level_[i]);
    }
}

std::pair<int, bool> Search::admit(const Snapshot& s, int parent, const Lines& move) {
    {
        std::lock_guard lock(shared_);
        if (auto it = ids_.find(s.key); it != ids_.end()) return {it->second, false};
    }
    // What it keeps is worked out outside the lock; another thread may
    // admit the same state meanwhile.
    Stored stored{-1, s.key, s.globals, {}};
    for (std::size_t i = 0; i < s.parts() && i < base_.parts(); ++i)
        if (s.partHashes[i] != base_.partHashes[i] || s.part(i) != base_.part(i))
            stored.changed.push_back({static_cast<std::uint32_t>(i), s.partHashes[i], std::string(s.part(i))});
    std::lock_guard lock(shared_);
    if (auto it = ids_.find(s.key); it != ids_.end()) return {it->second, false};
    const int id = static_cast<int>(states_.size());
    stored.id = id;
    states_.push_back({s.key, parent, move, parent < 0 ? 0 : states_[parent].depth + 1});
    ids_.emplace(s.key, id);
    queue_.push_back(std::move(stored));
    return {id, true};
}

bool Search::putBack(Worker& w, const Snapshot& target) {
    if (w.liveKnown && w.live == target) return true;
    if (!w.liveKnown || !w.world.inStage()) {
        if (std::string error = w.world.load(); !error.empty()) return false;
        w.live = w.capturer.capture();
    }
    if (!w.capturer.restore(target, w.live)) return false;
    w.live = target;
    w.liveKnown = true;
    return true;
}

Snapshot Search::materialize(const Stored& stored) const {
    Snapshot s;
    s.globals = stored.globals;
    s.key = stored.key;
    s.partHashes = base_.partHashes;
    s.bytes.reserve(base_.bytes.size());
    s.ends.reserve(base_.parts());
    // Both sequences ascend, so one cursor is enough: with parts 2 and 5 changed, it waits at 2
    // while parts 0 and 1 come from base_, then moves on to 5.
    auto changed = stored.changed.begin();
    for (std::size_t i = 0; i < base_.parts(); ++i) {
        if (changed != stored.changed.end() && changed->index == i) {
            s.bytes += changed->bytes;
            s.partHashes[i] = changed->hash;
            ++changed;
        } else {
            s.bytes += base_.part(i);
        }
        // Ends are running offsets: parts of 4, 0 and 6 bytes give 4, 4 and 10.
        s.ends.push_back(static_cast<std::uint32_t>(s.bytes.size()));
    }
    return s;
}

void Search::expand(Worker& w, const Stored& stored) {
    w.target = materialize(stored);
    if (!putBack(w, w.target)) {
        fault("the state could not be put back (the stage's scenes changed shape)", stored.id, {});
        return;
    }
    std::vector<Lines> path;
    {
        std::lock_guard lock(shared_);
        path = pathTo(stored.id);
    }
    crash_note::setState(result_.stage, result_.newGame, path);
    const BoxChoice box = boxChoiceIn(w.world);
    for (const Move& move : movesIn(w.world, box))
        if (!tryMove(w, stored.id, move, box, true)) return;
}

bool Search::tryMove(Worker& w, int from, const Move& move, const BoxChoice& box, bool intoSequences) {
    if (!putBack(w, w.target)) {
        fault("the state could not be put back (the stage's scenes changed shape)", from, {});
        return false;
    }
    const Ran ran = runMove(w, from, move, intoSequences);
    for (Move atWait : ran.atWaits) {
        if (continuedAsAfter(from, atWait, ran)) continue;
        // A move at a wait varies the selection only where the move before
        // it could not have depended on it.
        atWait.oncePerClass = atWait.oncePerClass || move.oncePerClass || ran.askedSelection;
        if (!tryMove(w, from, atWait, box, false)) return false;
    }
    if (!ran.askedSelection || !box.oneClass() || move.oncePerClass) return true;
    // The outcome may depend on the item selected: the same move with each other one.
    for (const std::string& item : box.items) {
        if (item == box.selected) continue;
        Move with = move;
        with.lines.insert(with.lines.begin(), "select " + item);
        if (with.isContinue()) ++with.storedFrom;
        with.oncePerClass = true;
        if (!tryMove(w, from, with, box, intoSequences)) return false;
    }
    return true;
}

bool Search::continuedAsAfter(int from, const Move& atWait, const Ran& ran) {
    if (!atWait.isContinue() || atWait.storedAtWait != ran.storedAtEnd || !ran.reachedState) return false;
    std::lock_guard lock(shared_);
    ++result_.totals.moves;
    ++result_.totals.continues;
    // The state the move led to holds that store: its own continue, made
    // when it is expanded (or made already), tells where this one leads.
    if (auto it = continued_.find(atWait.storedAtWait); it != continued_.end()) edges_.emplace_back(from, it->second.state);
    else continuesAwaited_[atWait.storedAtWait].push_back(from);
    return true;
}

std::string Search::keepOfClass(Worker& w, Lines& lines) {
    const BoxChoice box = boxChoiceIn(w.world);
    if (!box.oneClass() || box.isKeptOfClass()) return {};
    for (std::string line : {std::string("settle"), "select " + box.kept}) {
        if (std::string error = w.world.run(line); !error.empty()) return line + ": " + error;
        lines.push_back(std::move(line));
    }
    return w.world.settle();
}

Search::Ran Search::runMove(Worker& w, int from, const Move& move, bool intoSequences) {
    Ran ran;
    const std::uint64_t readsBefore = com::velkor::adv::ui::selectionReads;
    auto askedSelection = [&] { return com::velkor::adv::ui::selectionReads != readsBefore; };
    {
        std::lock_guard lock(shared_);
        ++result_.totals.moves;
        if (!move.spot.empty()) spotsSeen_.insert(move.spot);
    }
    const bool isContinue = move.isContinue();
    // What live play shows, to hold a continue's against; not in the
    // middle of a sequence, whose pictures are half-way.
    const bool compareContinue = isContinue && !move.midSequence;
    Appearance before;
    if (compareContinue) before = appearanceOf(w.world);
    crash_note::setMove(move.lines);
    platform::log::clear();
    const World::Waits waits{w.world.stageWaits(), [&](int frames) {
                                 for (Move at : midSequenceMovesIn(w.world)) {
                                     Move composed = move;
                                     if (frames > 0) composed.lines.push_back("frames " + std::to_string(frames));
                                     if (at.isContinue()) composed.storedFrom = composed.lines.size() + at.storedFrom;
                                     composed.lines.insert(composed.lines.end(), at.lines.begin(), at.lines.end());
                                     composed.spot = at.spot;
                                     composed.oncePerClass = at.oncePerClass;
                                     composed.midSequence = true;
                                     if (at.isContinue()) composed.storedAtWait = Capturer::globals();
                                     ran.atWaits.push_back(std::move(composed));
                                 }
                             }};
    std::string storedAtLeaving;
    for (std::size_t i = 0; i < move.lines.size(); ++i) {
        // A continue leads where the first continue from the same stored state led.
        if (isContinue && i == move.storedFrom) {
            storedAtLeaving = Capturer::globals();
            std::lock_guard lock(shared_);
            if (auto it = continued_.find(storedAtLeaving); it != continued_.end()) {
                edges_.emplace_back(from, it->second.state);
                if (compareContinue) noteContinue(before, it->second.appearance, it->second.state);
                else ++result_.totals.continues;
                ran.askedSelection = askedSelection();
                return ran;
            }
        }
        const std::string& line = move.lines[i];
        w.liveKnown = false;  // until captured again
        std::string error;
        try {
            error = w.world.run(line);
        } catch (const std::exception& e) {
            error = std::string("it threw: ") + e.what();
        }
        if (!error.empty()) {
            fault("a move failed: " + line + ": " + error, from, move.lines);
            ran.askedSelection = askedSelection();
            return ran;
        }
    }
    if (std::string error = w.world.settle(300, intoSequences && !isContinue ? &waits : nullptr); !error.empty()) {
        fault(error, from, move.lines);
        ran.askedSelection = askedSelection();
        return ran;
    }
    ran.askedSelection = askedSelection();
    if (!ran.atWaits.empty()) ran.storedAtEnd = Capturer::globals();
    for (const auto& l : platform::log::lines())
        if (l.level == platform::log::Level::error) fault("error line: " + l.text, from, move.lines);
    platform::log::clear();
    if (com::velkor::adv::GameStat::get状態(clearFlag_, false)) {
        std::lock_guard lock(shared_);
        if (isContinue) spotsSeen_.insert(w.world.continueSpot());
        states_[from].clears = true;
        const int moves = states_[from].depth + 1;
        if (result_.totals.shortestClear < 0 || moves < result_.totals.shortestClear) result_.totals.shortestClear = moves;
        return ran;
    }
    if (isContinue) {
        std::lock_guard lock(shared_);
        spotsSeen_.insert(w.world.continueSpot());
    }
    if (!w.world.inStage()) {
        fault("the move left the stage without clearing it", from, move.lines);
        return ran;
    }
    Lines lines = move.lines;
    if (std::string error = keepOfClass(w, lines); !error.empty()) {
        fault("selecting the kept item of a class of selections after a move failed: " + error, from, lines);
        return ran;
    }
    Snapshot after = w.capturer.capture(&w.target);
    const auto [to, isNew] = admit(after, from, lines);
    w.live = std::move(after);
    w.liveKnown = true;
    ran.reachedState = canLeave(w.world);  // and its own continue is a move
    Appearance continued;
    if (isContinue) continued = appearanceOf(w.world);
    std::lock_guard lock(shared_);
    edges_.emplace_back(from, to);
    if (isNew) noteContent(w.world);
    if (!isContinue) return ran;
    continued_[storedAtLeaving] = {to, continued};
    noteContinued(storedAtLeaving, to);
    if (compareContinue) noteContinue(before, continued, to);
    else ++result_.totals.continues;
    return ran;
}

void Search::noteContinued(const std::string& stored, int to) {
    auto awaited = continuesAwaited_.find(stored);
    if (awaited == continuesAwaited_.end()) return;
    for (int from : awaited->second) edges_.emplace_back(from, to);
    continuesAwaited_.erase(awaited);
}

// Each difference is reported once, with the first (shortest) path that shows it.
void Search::noteContinue(const Appearance& live, const Appearance& continued, int to) {
    ++result_.totals.continues;
    for (std::string& line : differences(live, continued)) {
        if (auto it = continueFindings_.find(line); it != continueFindings_.end()) {
            ++it->second.times;
            continue;
        }
        // The size before the push is the index the new finding gets: with 3 findings it is 3.
        continueFindings_[line] = {result_.findings.size(), 1};
        result_.findings.push_back({Finding::Kind::continueDifference, std::move(line), {}, pathTo(to), true, states_[to].key});
    }
}

void Search::fault(const std::string& what, int from, const Lines& move, std::vector<std::string> details) {
    std::lock_guard lock(shared_);
    if (!faultsSeen_.insert(what).second) return;
    Finding f{Finding::Kind::fault, what, std::move(details), from < 0 ? std::vector<Lines>{} : pathTo(from), true};
    if (!move.empty()) f.path.push_back(move);
    result_.findings.push_back(std::move(f));
}

std::vector<Lines> Search::pathTo(int id) const {
    std::vector<Lines> path;
    // Walks from the end back to state 0, which has no move, and is then turned round: 7 from 3
    // from 0 gives the move to 3, then the move to 7.
    for (int at = id; at > 0; at = states_[at].parent) path.push_back(states_[at].move);
    return {path.rbegin(), path.rend()};
}

// Records what the live (newly reached) state shows: items, an open line, the hint id.
void Search::noteContent(World& world) {
    for (const std::string& item : itemsInBox(world)) itemsSeen_.insert(item);
    StageController* stage = world.controller();
    if (!stage) return;
    hintsSeen_.insert(stage->help_str);
    if (stage->基礎 && stage->基礎->セリフ表示中 && stage->基礎->実行中脚本) linesSaid_.insert(stage->基礎->実行中脚本->イベント名);
}

void Search::findDeadEnds() {
    // Moves to the clear, counted backwards from the states that reach it.
    std::vector<std::vector<int>> into(states_.size());
    for (auto [from, to] : edges_) into[to].push_back(from);
    // -1 means not reached yet, and whatever still has it after the walk is a dead end.
    std::vector<int> toClear(states_.size(), -1);
    std::deque<int> frontier;
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].clears) {
            toClear[i] = 1;
            frontier.push_back(static_cast<int>(i));
        }
    while (!frontier.empty()) {
        int at = frontier.front();
        frontier.pop_front();
        // Each count is the fewest moves from that state, and the total keeps the largest. If A
        // leads to B and B clears, B has 1, A has 2 and the total is 2.
        result_.totals.longestPathToClear = std::max(result_.totals.longestPathToClear, toClear[at]);
        // A state is queued only the first time it is met, so cycles in the graph come to an end.
        for (int before : into[at])
            if (toClear[before] < 0) {
                toClear[before] = toClear[at] + 1;
                frontier.push_back(before);
            }
    }
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (toClear[i] >= 0) continue;
        ++result_.totals.deadEndStates;
        // Reported where the game became unwinnable: the parent could still clear.
        const int parent = states_[i].parent;
        // If 5 can still clear but leads to 8, and 8 to 9, with neither able to, both are counted
        // but only 8 is reported. The new game has no parent and is reported itself.
        if (parent >= 0 && toClear[parent] < 0) continue;
        auto path = pathTo(static_cast<int>(i));
        std::vector<std::string> details{"reached in " + std::to_string(path.size()) + " moves" +
                                         (path.empty() ? std::string() : "; the last one: " + path.back().back())};
        result_.findings.push_back({Finding::Kind::deadEnd, "no sequence of moves reaches the clear from here",
                                    std::move(details), std::move(path), true, states_[i].key});
    }
}

void Search::findUnreachable() {
    StageController* stage = first_.controller();
    if (!stage) return;
    const auto& data = stage->data();
    auto unreachable = [&](const std::string& what) {
        result_.findings.push_back({Finding::Kind::unreachable, what, {}, {}, false});
    };
    for (const stages::Binding& b : data.bindings) {
        const auto* standard = std::get_if<stages::Standard>(&b.handler);
        if (standard && (*standard == stages::Standard::hintButton || *standard == stages::Standard::newGame)) continue;
        if (!spotsSeen_.count(b.spot)) unreachable("spot never enabled and on screen: " + b.spot);
    }
    for (const stages::Item& item : data.items)
        if (!itemsSeen_.count(item.name)) unreachable("item never obtained: " + item.name);
    for (const stages::Refusal& r : data.refusals)
        if (!linesSaid_.count(r.line)) unreachable("dialogue entry never said: " + r.line);
    std::vector<std::string> hints{data.firstHint};
    for (const stages::HintRule& rule : data.hintRules) hints.push_back(rule.id);
    for (const std::string& id : std::set<std::string>(hints.begin(), hints.end()))
        if (!hintsSeen_.count(id)) unreachable("hint id never current: " + id);
}

}  // namespace

bool Result::failed() const {
    // Unreachable content and continue differences alone do not make a search fail.
    for (const Finding& f : findings)
        if (f.kind == Finding::Kind::deadEnd || f.kind == Finding::Kind::fault) return true;
    return !totals.complete;
}

Result search(World& world, const Options& options) { return Search(world, options).run(); }

}  // namespace explore
