#include "game/levels/search.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "game/levels/deadlock.h"
#include "game/levels/goal_room.h"
#include "game/levels/lower_bound.h"
#include "game/levels/mix.h"

namespace boxyard::levels {
namespace {

constexpr uint32_t kNoParent = UINT32_MAX;

// Marks a node's push as the first of a goal-room macro, which takes the item on to its place.
constexpr uint8_t kMacro = 4;

// Expansions between two looks at the clock and the cancel flag. One expansion of a large level
// takes up to a millisecond, and the caller waits for a cancel at most 100 ms. The search over
// features looks after each: its goal-room macros search a way for every item.
constexpr size_t kStopCheckEvery = 16;

// Positions are kept in blocks of this many, so the store grows without copying and never holds
// twice what it needs while it grows.
constexpr uint32_t kBlockShift = 14;
constexpr uint32_t kBlockSize = 1U << kBlockShift;

struct Node {
  uint64_t hash = 0;
  uint32_t parent = kNoParent;
  uint32_t g = 0;
  CellIndex man = 0;
  CellIndex pushFrom = 0;
  uint16_t h = 0;
  uint8_t dir = 0;
  uint8_t closed = 0;
};

// The order of the open list, in one number: the cost estimate, the nearness to the goal among
// equal estimates, and the newest position first among equals, which finds solutions sooner.
constexpr uint64_t kMaxKeyCost = (1U << 20) - 1;
constexpr uint64_t kMaxKeyTie = (1U << 12) - 1;

uint64_t openKey(uint64_t cost, uint64_t tie, uint32_t node) {
  return std::min(cost, kMaxKeyCost) << 44 | std::min(tie, kMaxKeyTie) << 32 | (UINT32_MAX - node);
}

uint32_t nodeOfKey(uint64_t key) {
  return UINT32_MAX - static_cast<uint32_t>(key);
}

}  // namespace

class Search::Impl {
 public:
  Impl(const Board& board, SearchMode mode)
      : board_(board),
        mode_(mode),
        rooms_(board),
        filling_(board, rooms_),
        macros_(mode == SearchMode::kFeatures && rooms_.count() > 0),
        paths_(board),
        count_(board.startItems().size()),
        freeze_(board),
        bound_(board, mode == SearchMode::kPulls ? PushLowerBound::Targets::kStarts
                                                 : PushLowerBound::Targets::kPlaces),
        regionStamp_(cells(), 0),
        occupied_(cells(), 0),
        stamp_(cells(), 0),
        dist_(cells(), 0),
        corralStamp_(cells(), 0),
        corralOf_(cells(), 0),
        itemKey_(cells()),
        manKey_(cells()) {
    for (size_t c = 0; c < itemKey_.size(); ++c) {
      itemKey_[c] = splitMix64(c * 2 + 1);
      manKey_[c] = splitMix64(c * 2 + 2 + (1ULL << 40));
    }
    table_.assign(1 << 12, 0);
  }

  void setBound(uint32_t cost) { costBound_ = cost; }

  Result run(const SearchBudget& budget) {
    budget_ = &budget;
    sinceCheck_ = kStopCheckEvery - 1;  // look at once: the budget may be spent already
    if (solvedNode_ != kNoParent) return Result::kSolved;
    if (full_) return Result::kStopped;
    if (nodeCount_ == 0 && !addStart()) return full_ ? Result::kStopped : Result::kExhausted;
    if (solvedNode_ != kNoParent) return Result::kSolved;
    uint64_t key = 0;
    while (true) {
      // The clock and the flag are read now and then: each read costs more than an expansion.
      if (++sinceCheck_ >= kStopCheckEvery || mode_ == SearchMode::kFeatures) {
        sinceCheck_ = 0;
        const SearchStop& stop = budget.stop;
        if (stop.cancel != nullptr && stop.cancel->load(std::memory_order_relaxed)) {
          return Result::kCancelled;
        }
        if (stop.deadline && std::chrono::steady_clock::now() >= *stop.deadline) {
          return Result::kStopped;
        }
      }
      if (explored_ >= budget.maxExplored) return Result::kStopped;
      if (!popOpen(key)) break;
      const uint32_t index = nodeOfKey(key);
      Node& node = node_(index);
      // The search over features holds each position twice, under two orders.
      if (node.closed || (mode_ != SearchMode::kFeatures && key != keyOf(node, index))) continue;
      if (isBounded() && node.g + node.h >= costBound_) continue;
      node.closed = 1;
      if (!isGreedy() && node.h == 0) {
        solvedNode_ = index;
        return Result::kSolved;
      }
      ++explored_;
      expand(index);
      if (solvedNode_ != kNoParent) return Result::kSolved;
      if (full_) return Result::kStopped;
    }
    return Result::kExhausted;
  }

  [[nodiscard]] std::vector<Push> solution() const {
    if (solvedNode_ == kNoParent) return {};
    if (met_ == nullptr) return path(solvedNode_);
    // Met halfway: the pushes to the position, then those from it to the end.
    const bool pulls = mode_ == SearchMode::kPulls;
    std::vector<Push> pushes = pulls ? met_->path(partnerNode_) : path(solvedNode_);
    const std::vector<Push> rest = pulls ? path(solvedNode_) : met_->path(partnerNode_);
    pushes.insert(pushes.end(), rest.begin(), rest.end());
    return pushes;
  }

  void meet(Impl& other) {
    partners_.push_back(&other);
    other.partners_.push_back(this);
  }

  ~Impl() {
    for (Impl* partner : partners_) {
      std::erase(partner->partners_, this);
      if (partner->met_ == this) partner->met_ = nullptr;
    }
  }

  // The pushes that lead from the start to `node`; for the search that pulls, from `node` to
  // the end.
  [[nodiscard]] std::vector<Push> path(uint32_t end) const {
    std::vector<Push> pushes;
    for (uint32_t n = end; node_(n).parent != kNoParent; n = node_(n).parent) {
      const Node& node = node_(n);
      if ((node.dir & kMacro) != 0) {
        const std::vector<Push> macro = macroPushes(node.parent, n);
        pushes.insert(pushes.end(), macro.rbegin(), macro.rend());
      } else if (mode_ == SearchMode::kPulls) {
        // Pulls read backwards are pushes the other way, already in the order of play.
        const int dir = (node.dir + kDirections / 2) % kDirections;
        pushes.push_back({static_cast<CellIndex>(node.pushFrom - board_.step(dir)), dir});
      } else {
        pushes.push_back({node.pushFrom, node.dir});
      }
    }
    if (mode_ != SearchMode::kPulls) std::reverse(pushes.begin(), pushes.end());
    return pushes;
  }

  [[nodiscard]] size_t explored() const { return explored_; }

  [[nodiscard]] size_t bytes() const {
    return nodeBlocks_.size() * kBlockSize * sizeof(Node) +
           itemBlocks_.size() * kBlockSize * count_ * sizeof(CellIndex) +
           table_.capacity() * sizeof(uint64_t) + open_.capacity() * sizeof(uint64_t) +
           cellsBytes_ + filling_.bytes();
  }

 private:
  [[nodiscard]] size_t cells() const { return static_cast<size_t>(board_.cellCount()); }

  [[nodiscard]] bool isGreedy() const {
    return mode_ == SearchMode::kGreedy || mode_ == SearchMode::kPulls ||
           mode_ == SearchMode::kFeatures;
  }
  [[nodiscard]] bool isBounded() const { return !isGreedy() && costBound_ > 0; }

  Node& node_(uint32_t index) {
    return nodeBlocks_[index >> kBlockShift][index & (kBlockSize - 1)];
  }
  [[nodiscard]] const Node& node_(uint32_t index) const {
    return nodeBlocks_[index >> kBlockShift][index & (kBlockSize - 1)];
  }
  [[nodiscard]] const CellIndex* itemsOf(uint32_t index) const {
    return &itemBlocks_[index >> kBlockShift][(index & (kBlockSize - 1)) * count_];
  }

  [[nodiscard]] uint64_t keyOf(const Node& node, uint32_t index) const {
    if (mode_ == SearchMode::kFeatures) return openKey(node.g, node.h, index);
    if (isGreedy()) return openKey(node.h, 0, index);
    return openKey(node.g + node.h, node.h, index);
  }

  // Whether `more` bytes fit the budget; when not, the search is full and stops for good.
  bool fits(size_t more) {
    if (bytes() + more <= budget_->maxBytes) return true;
    full_ = true;
    return false;
  }

  uint64_t itemsHash(const CellIndex* items) const {
    uint64_t h = 0;
    for (size_t i = 0; i < count_; ++i) h ^= itemKey_[items[i]];
    return h;
  }

  bool addStart() {
    if (mode_ == SearchMode::kPulls) return addPullStarts();
    std::vector<CellIndex> start = board_.startItems();
    std::sort(start.begin(), start.end());
    const int h = bound_(start.data(), count_);
    if (h == PushLowerBound::kNoMatching) return false;
    for (CellIndex c : start) occupied_[c] = 1;
    const CellIndex man = mode_ == SearchMode::kMoves ? board_.startMan() : walk(board_.startMan());
    if (mode_ == SearchMode::kFeatures) openCell_ = featureCell(features());
    for (CellIndex c : start) occupied_[c] = 0;
    next_ = start;
    if (!addNode(itemsHash(start.data()) ^ manKey_[man], man, 0, static_cast<uint16_t>(h),
                 kNoParent, {})) {
      return false;
    }
    if (h == 0) solvedNode_ = 0;
    return true;
  }

  // The search that pulls starts with every item stored and the man in any part of the floor
  // they leave free; it ends with the items where they start and the man where he can walk to
  // his start.
  bool addPullStarts() {
    for (CellIndex c : board_.startItems()) occupied_[c] = 1;
    startMan_ = walk(board_.startMan());
    for (CellIndex c : board_.startItems()) occupied_[c] = 0;
    std::vector<CellIndex> stored = board_.goals();
    std::sort(stored.begin(), stored.end());
    const int h = bound_(stored.data(), count_);
    if (h == PushLowerBound::kNoMatching) return false;
    next_ = stored;
    for (CellIndex c : stored) occupied_[c] = 1;
    std::vector<uint8_t> seen(cells(), 0);
    const uint64_t hashItems = itemsHash(stored.data());
    bool added = false;
    for (int c = 0; c < board_.cellCount(); ++c) {
      if (!board_.isFloor(c) || occupied_[static_cast<size_t>(c)] || seen[static_cast<size_t>(c)]) {
        continue;
      }
      const CellIndex man = walk(static_cast<CellIndex>(c));
      for (CellIndex reachedCell : queue_) seen[reachedCell] = 1;
      if (!addNode(hashItems ^ manKey_[man], man, 0, static_cast<uint16_t>(h), kNoParent, {})) {
        break;
      }
      added = true;
      if (h == 0 && man == startMan_) solvedNode_ = static_cast<uint32_t>(nodeCount_ - 1);
    }
    for (CellIndex c : stored) occupied_[c] = 0;
    return added;
  }

  // Breadth-first walk over free cells from `from`, leaving each cell's distance in dist_ for the
  // cells stamped with the current stamp. Returns the smallest cell reached, the man's normal
  // cell for the position.
  CellIndex walk(CellIndex from) {
    ++stampNow_;
    queue_.clear();
    queue_.push_back(from);
    stamp_[from] = stampNow_;
    dist_[from] = 0;
    CellIndex least = from;
    for (size_t head = 0; head < queue_.size(); ++head) {
      const CellIndex c = queue_[head];
      least = std::min(least, c);
      for (int d = 0; d < kDirections; ++d) {
        const int next = c + board_.step(d);
        if (stamp_[static_cast<size_t>(next)] == stampNow_ || !board_.isFloor(next) ||
            occupied_[static_cast<size_t>(next)]) {
          continue;
        }
        stamp_[static_cast<size_t>(next)] = stampNow_;
        dist_[static_cast<size_t>(next)] = dist_[c] + 1;
        queue_.push_back(static_cast<CellIndex>(next));
      }
    }
    return least;
  }

  [[nodiscard]] bool reached(int cell) const {
    return stamp_[static_cast<size_t>(cell)] == stampNow_;
  }

  struct Candidate {
    uint32_t item;  // index into current_
    int dir;
    uint32_t walk;  // the man's steps to the pushing cell
  };

  void expand(uint32_t index) {
    const Node node = node_(index);
    current_.assign(itemsOf(index), itemsOf(index) + count_);
    for (CellIndex c : current_) occupied_[c] = 1;
    walk(node.man);
    candidates_.clear();
    const bool pulls = mode_ == SearchMode::kPulls;
    for (uint32_t i = 0; i < count_; ++i) {
      const int item = current_[i];
      for (int d = 0; d < kDirections; ++d) {
        // The item goes to `target` either way: pushed by the man behind it, or pulled by the
        // man standing there, who steps on to `free`.
        const int target = item + board_.step(d);
        const int manCell = pulls ? target : item - board_.step(d);
        const int free = pulls ? target + board_.step(d) : target;
        if (!reached(manCell) || !board_.isFloor(free) || occupied_[static_cast<size_t>(free)] ||
            (pulls ? board_.isDeadForPulls(target) : board_.isDead(target))) {
          continue;
        }
        candidates_.push_back({i, d, static_cast<uint32_t>(dist_[static_cast<size_t>(manCell)])});
      }
    }
    // The moves search leaves corrals alone: their losses are rare there and the test costs a
    // fifth of its time. So does the search over features, which looks for no fewest pushes:
    // held to the pushes into one corral, it may take ten times the positions on a level with a
    // goal room, and it solves more levels without.
    const bool corrals = mode_ != SearchMode::kMoves && mode_ != SearchMode::kFeatures && !pulls;
    if (corrals && !keepCorralPushes()) {
      for (CellIndex c : current_) occupied_[c] = 0;
      return;
    }
    bound_(current_.data(), count_);
    const uint64_t itemsHashNow = node.hash ^ manKey_[node.man];
    if (macros_) pack(node, index, itemsHashNow);
    if (mode_ == SearchMode::kMoves) {
      // The man ends where the item was, so each new position's slot is known before any work
      // on it: asking for all of them at once hides most of the waits for memory.
      for (const Candidate& c : candidates_) {
        const CellIndex item = current_[c.item];
        prefetch(itemsHashNow ^ itemKey_[item] ^ itemKey_[item + board_.step(c.dir)] ^
                 manKey_[item]);
      }
    }
    for (const Candidate& c : candidates_) {
      const CellIndex item = current_[c.item];
      const auto target = static_cast<CellIndex>(item + board_.step(c.dir));
      // The man ends behind the item pushed, or beyond the item pulled.
      const auto manCell = static_cast<CellIndex>(pulls ? target + board_.step(c.dir) : item);
      // The search over features weighs moves in offer().
      const uint32_t cost = mode_ == SearchMode::kMoves      ? c.walk + 1
                            : mode_ == SearchMode::kFeatures ? 0
                                                             : 1;
      occupied_[item] = 0;
      occupied_[target] = 1;
      // Freezing is a loss for pushes only: pulled, a frozen item may still come out.
      if (pulls || (!freeze_.isDeadlock(occupied_, target) && !walledOff(target))) {
        offer(c.item, target, manCell, {item, c.dir},
              itemsHashNow ^ itemKey_[item] ^ itemKey_[target], node.g + cost, index);
      }
      occupied_[target] = 0;
      occupied_[item] = 1;
      if (solvedNode_ != kNoParent || full_) break;
    }
    for (CellIndex c : current_) occupied_[c] = 0;
  }

  // A position reached by a push or a macro that leaves item `row` of current_ at `target` and
  // the man at `manCell`: new, or reached more cheaply than before, or neither. occupied_ shows
  // the position.
  void offer(uint32_t row, CellIndex target, CellIndex manCell, Push push, uint64_t hashItems,
             uint32_t g, uint32_t parent) {
    const CellIndex man = mode_ == SearchMode::kMoves ? manCell : walk(manCell);
    next_ = current_;
    next_[row] = target;
    std::sort(next_.begin(), next_.end());
    const uint64_t hash = hashItems ^ manKey_[man];
    const size_t slot = find(hash, next_.data(), man);
    if (table_[slot] != 0) {
      const uint32_t oldIndex = nodeOfEntry(table_[slot]);
      Node& old = node_(oldIndex);
      if (old.closed || g >= old.g || isGreedy()) return;
      if (isBounded() && g + old.h >= costBound_) return;
      old.g = g;
      old.parent = parent;
      old.pushFrom = push.from;
      old.dir = static_cast<uint8_t>(push.dir);
      pushOpen(keyOf(old, oldIndex));
      return;
    }
    const int h = bound_.moved(row, target);
    if (h == PushLowerBound::kNoMatching) return;
    if (mode_ == SearchMode::kFeatures) {
      const uint32_t f = features();
      openCell_ = featureCell(f);
      g += weight(expanding_, f);
    }
    if (isBounded() && g + static_cast<uint32_t>(h) >= costBound_) return;
    if (!addNode(hash, man, g, static_cast<uint16_t>(h), parent, push)) return;
    if (isGreedy() && h == 0 && (mode_ != SearchMode::kPulls || man == startMan_)) {
      solvedNode_ = static_cast<uint32_t>(nodeCount_ - 1);
      met_ = nullptr;
    }
  }

  // next_ holds the items.
  bool addNode(uint64_t hash, CellIndex man, uint32_t g, uint16_t h, uint32_t parent, Push push) {
    if (nodeCount_ == static_cast<size_t>(nodeBlocks_.size()) * kBlockSize) {
      if (nodeCount_ + kBlockSize >= kNoParent) {
        full_ = true;
        return false;
      }
      if (!fits(kBlockSize * (sizeof(Node) + count_ * sizeof(CellIndex)))) return false;
      nodeBlocks_.push_back(std::make_unique<Node[]>(kBlockSize));
      itemBlocks_.push_back(std::make_unique<CellIndex[]>(kBlockSize * count_));
    }
    if ((nodeCount_ + 1) * 10 > table_.size() * 7 && !grow()) return false;
    const auto index = static_cast<uint32_t>(nodeCount_++);
    Node& node = node_(index);
    node.hash = hash;
    node.parent = parent;
    node.g = g;
    node.h = h;
    node.man = man;
    node.pushFrom = push.from;
    node.dir = static_cast<uint8_t>(push.dir);
    node.closed = 0;
    std::copy(next_.begin(), next_.end(),
              &itemBlocks_[index >> kBlockShift][(index & (kBlockSize - 1)) * count_]);
    table_[find(hash, next_.data(), man)] = entryOf(hash, index);
    pushOpen(keyOf(node, index));
    // A position the search going the other way has reached joins the two halves of a solution.
    for (Impl* partner : partners_) {
      if (solvedNode_ != kNoParent) break;
      const uint64_t other = partner->table_[partner->find(hash, next_.data(), man)];
      if (other != 0) {
        solvedNode_ = index;
        met_ = partner;
        partnerNode_ = nodeOfEntry(other);
      }
    }
    return true;
  }

  void pushOpen(uint64_t key) {
    if (mode_ != SearchMode::kFeatures) {
      heapPush(open_, key);
      return;
    }
    // Cheapest in moves that did not better the features first, and nearest the end first.
    const uint32_t index = nodeOfKey(key);
    FeatureCell& cell = featureCells_[openCell_];
    heapPush(cell.open[0], key);
    heapPush(cell.open[1], openKey(node_(index).h, 0, index));
  }

  void heapPush(std::vector<uint64_t>& open, uint64_t key) {
    if (open.size() == open.capacity()) {
      const size_t more = std::max<size_t>(open.capacity(), 1024);
      if (!fits((open.capacity() + more) * sizeof(uint64_t))) return;
      open.reserve(open.capacity() + more);
      if (&open != &open_) cellsBytes_ += more * sizeof(uint64_t);
    }
    open.push_back(key);
    std::push_heap(open.begin(), open.end(), std::greater<>());
  }

  // The next position to expand. The search over features takes one from each cell in turn,
  // from each cell by its two orders in turn.
  bool popOpen(uint64_t& key) {
    std::vector<uint64_t>* open = &open_;
    if (mode_ == SearchMode::kFeatures) {
      open = nullptr;
      for (size_t tries = 0; tries < featureCells_.size() && open == nullptr; ++tries) {
        turn_ = (turn_ + 1) % featureCells_.size();
        FeatureCell& cell = featureCells_[turn_];
        cell.order ^= 1;
        if (cell.open[cell.order].empty()) cell.order ^= 1;
        if (!cell.open[cell.order].empty()) open = &cell.open[cell.order];
      }
      if (open == nullptr) return false;
      expanding_ = featureCells_[turn_].features;
    }
    if (open->empty()) return false;
    std::pop_heap(open->begin(), open->end(), std::greater<>());
    key = open->back();
    open->pop_back();
    return true;
  }

  // The features of the position occupied_ shows, as one number: the items stored above, the
  // areas of floor the items cut apart below.
  uint32_t features() {
    uint32_t stored = 0;
    for (CellIndex goal : board_.goals()) stored += occupied_[goal];
    ++regionNow_;
    uint32_t areas = 0;
    for (int c = 0; c < board_.cellCount(); ++c) {
      const auto cell = static_cast<size_t>(c);
      if (!board_.isFloor(c) || occupied_[cell] || regionStamp_[cell] == regionNow_) continue;
      ++areas;
      regionQueue_.assign(1, static_cast<CellIndex>(c));
      regionStamp_[cell] = regionNow_;
      for (size_t head = 0; head < regionQueue_.size(); ++head) {
        for (int d = 0; d < kDirections; ++d) {
          const int next = regionQueue_[head] + board_.step(d);
          const auto n = static_cast<size_t>(next);
          if (!board_.isFloor(next) || occupied_[n] || regionStamp_[n] == regionNow_) continue;
          regionStamp_[n] = regionNow_;
          regionQueue_.push_back(static_cast<CellIndex>(next));
        }
      }
    }
    return stored << kAreaBits | std::min<uint32_t>(areas, (1U << kAreaBits) - 1);
  }

  // The cell of the feature space that holds positions with these features, made on first use.
  uint32_t featureCell(uint32_t features) {
    auto [it, fresh] =
        cellOfFeatures_.try_emplace(features, static_cast<uint32_t>(featureCells_.size()));
    if (fresh) {
      featureCells_.push_back({features, 0, {}});
      cellsBytes_ += sizeof(FeatureCell) + 4 * sizeof(void*);
    }
    return it->second;
  }

  // A move costs nothing when it stores an item or joins areas of floor, one otherwise: those
  // that bring the position nearer the end in features are tried first.
  [[nodiscard]] uint32_t weight(uint32_t from, uint32_t to) const {
    const uint32_t areaMask = (1U << kAreaBits) - 1;
    return (to >> kAreaBits) > (from >> kAreaBits) || (to & areaMask) < (from & areaMask) ? 0 : 1;
  }

  // A slot of the table holds the node's index + 1 and the high half of its hash, so that most
  // slots that do not match are told apart without a look at the node, which is far in memory.
  static uint64_t entryOf(uint64_t hash, uint32_t index) {
    return (hash >> 32 << 32) | (static_cast<uint64_t>(index) + 1);
  }
  static uint32_t nodeOfEntry(uint64_t entry) { return static_cast<uint32_t>(entry) - 1; }

  // The slot holding this position, or the empty slot where it belongs.
  size_t find(uint64_t hash, const CellIndex* items, CellIndex man) const {
    const size_t mask = table_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const uint64_t entry = table_[slot];
      if (entry == 0) return slot;
      if ((entry >> 32) != (hash >> 32)) continue;
      const uint32_t index = nodeOfEntry(entry);
      const Node& n = node_(index);
      if (n.hash == hash && n.man == man && std::equal(items, items + count_, itemsOf(index))) {
        return slot;
      }
    }
  }

  void prefetch(uint64_t hash) const { __builtin_prefetch(&table_[hash & (table_.size() - 1)]); }

  bool grow() {
    if (!fits(table_.size() * 2 * sizeof(uint64_t))) return false;
    std::vector<uint64_t> old;
    old.swap(table_);
    table_.assign(old.size() * 2, 0);
    const size_t mask = table_.size() - 1;
    for (uint64_t entry : old) {
      if (entry == 0) continue;
      size_t slot = node_(nodeOfEntry(entry)).hash & mask;
      while (table_[slot] != 0) slot = (slot + 1) & mask;
      table_[slot] = entry;
    }
    return true;
  }

  // Goal-room macros: each item outside a room that can be pushed all the way to a place the
  // room may fill next, the others standing still, goes there in one move. current_ and
  // occupied_ show the position.
  void pack(const Node& node, uint32_t index, uint64_t itemsHashNow) {
    for (int r = 0; r < rooms_.count(); ++r) {
      for (CellIndex place : filling_.next(r, occupied_)) {
        paths_.markSources(occupied_, place);
        for (uint32_t i = 0; i < count_; ++i) {
          const CellIndex item = current_[i];
          if (rooms_.roomOf(item) == r || !paths_.mayReach(item)) continue;
          occupied_[item] = 0;
          if (paths_.pushes(occupied_, item, node.man, place, macro_)) {
            occupied_[place] = 1;
            if (!freeze_.isDeadlock(occupied_, place) && !walledOff(place)) {
              Push push = macro_.front();
              push.dir |= kMacro;
              offer(i, place, macro_.back().from, push,
                    itemsHashNow ^ itemKey_[item] ^ itemKey_[place], node.g, index);
            }
            occupied_[place] = 0;
          }
          occupied_[item] = 1;
          if (solvedNode_ != kNoParent || full_) return;
        }
      }
    }
  }

  // The pushes of the macro that leads from node `parent` to node `child`, found again.
  [[nodiscard]] std::vector<Push> macroPushes(uint32_t parent, uint32_t child) const {
    const CellIndex* before = itemsOf(parent);
    const CellIndex* after = itemsOf(child);
    const Node& node = node_(child);
    const int dir = node.dir & ~kMacro;
    const auto entered = static_cast<CellIndex>(node.pushFrom + board_.step(dir));
    std::vector<uint8_t> occupied(cells(), 0);
    for (size_t i = 0; i < count_; ++i) occupied[before[i]] = 1;
    occupied[node.pushFrom] = 0;
    CellIndex place = 0;
    for (size_t i = 0; i < count_; ++i) {
      if (!occupied[after[i]]) place = after[i];
    }
    std::vector<Push> pushes{{node.pushFrom, dir}};
    std::vector<Push> rest;
    ItemPaths(board_).pushes(occupied, entered, node.pushFrom, place, rest);
    pushes.insert(pushes.end(), rest.begin(), rest.end());
    return pushes;
  }

  // An item frozen on a storage place is a wall from then on, and may wall other places off: an
  // empty place that no item can reach any more past it makes the position lost. This is how
  // a goal room filled in the wrong order is seen, e.g. its far end left empty behind an item
  // frozen in its doorway. occupied_ shows the position.
  bool walledOff(CellIndex cell) {
    if (!board_.isGoal(cell) || !freeze_.isFrozen(occupied_, cell)) return false;
    const std::vector<uint8_t>& reach = reachPast(cell);
    const size_t n = cells();
    const std::vector<CellIndex>& goals = board_.goals();
    for (size_t e = 0; e < goals.size(); ++e) {
      if (goals[e] == cell || occupied_[goals[e]]) continue;
      bool reachable = false;
      for (size_t c = 0; c < n && !reachable; ++c) {
        reachable = occupied_[c] != 0 && reach[e * n + c] != 0;
      }
      if (!reachable) return true;
    }
    return false;
  }

  // For each place, the cells from which an item can still be pushed to it when `wall` is a
  // wall; worked out the first time an item freezes on `wall`.
  const std::vector<uint8_t>& reachPast(CellIndex wall) {
    if (reachPast_.empty()) reachPast_.resize(board_.goals().size());
    const std::vector<CellIndex>& goals = board_.goals();
    const auto g = static_cast<size_t>(std::find(goals.begin(), goals.end(), wall) - goals.begin());
    std::vector<uint8_t>& reach = reachPast_[g];
    if (!reach.empty()) return reach;
    const size_t n = cells();
    reach.assign(goals.size() * n, 0);
    auto open = [&](int c) { return board_.isFloor(c) && c != wall; };
    for (size_t e = 0; e < goals.size(); ++e) {
      if (e == g) continue;
      uint8_t* mark = &reach[e * n];
      corralQueue_.assign(1, goals[e]);
      mark[goals[e]] = 1;
      for (size_t head = 0; head < corralQueue_.size(); ++head) {
        const int item = corralQueue_[head];
        for (int d = 0; d < kDirections; ++d) {
          const int from = item - board_.step(d);
          if (open(from) && open(from - board_.step(d)) && !mark[from]) {
            mark[from] = 1;
            corralQueue_.push_back(static_cast<CellIndex>(from));
          }
        }
      }
    }
    return reach;
  }

  [[nodiscard]] bool inCorral(int cell) const {
    return corralStamp_[static_cast<size_t>(cell)] == stampNow_;
  }

  // Player-inaccessible corrals. A corral is floor the man cannot reach, fenced by items and
  // walls. When every push of its fence items can only go into it and the man can make each of
  // those pushes now, some push into it must come first in at least one best solution (it has
  // an empty storage place or a fence item off its place, so it must be entered, and pushes
  // elsewhere do not touch it), so the other pushes can wait: only the pushes into the corral
  // with the fewest of them are kept. A corral that must be entered but cannot be makes the
  // position lost: returns false then. The man's reach must be in stamp_. Not for the moves
  // search: putting a push first changes the man's walks.
  bool keepCorralPushes() {
    // Corrals are numbered by a flood over the floor that is neither reached nor occupied; the
    // stamp of the reach walk marks them, so nothing needs clearing.
    corralRoot_.clear();
    corralNeeded_.clear();
    for (CellIndex item : current_) {
      for (int d = 0; d < kDirections; ++d) {
        const int start = item + board_.step(d);
        if (!board_.isFloor(start) || reached(start) || occupied_[static_cast<size_t>(start)] ||
            inCorral(start)) {
          continue;
        }
        const auto id = static_cast<uint16_t>(corralRoot_.size());
        corralRoot_.push_back(id);
        corralNeeded_.push_back(0);
        corralQueue_.clear();
        corralQueue_.push_back(static_cast<CellIndex>(start));
        corralStamp_[static_cast<size_t>(start)] = stampNow_;
        for (size_t head = 0; head < corralQueue_.size(); ++head) {
          const CellIndex c = corralQueue_[head];
          corralOf_[c] = id;
          if (board_.isGoal(c)) corralNeeded_[id] = 1;
          for (int e = 0; e < kDirections; ++e) {
            const int next = c + board_.step(e);
            if (!board_.isFloor(next) || occupied_[static_cast<size_t>(next)] || inCorral(next)) {
              continue;
            }
            corralStamp_[static_cast<size_t>(next)] = stampNow_;
            corralQueue_.push_back(static_cast<CellIndex>(next));
          }
        }
      }
    }
    if (corralRoot_.empty()) return true;
    // Corrals that touch the same item are one: the item's pushes between them need the man in
    // one of them.
    for (CellIndex item : current_) {
      int first = -1;
      for (int d = 0; d < kDirections; ++d) {
        const int c = item + board_.step(d);
        if (!inCorral(c)) continue;
        const int root = corralRootOf(corralOf_[static_cast<size_t>(c)]);
        if (first < 0) {
          first = root;
        } else if (root != first) {
          corralRoot_[static_cast<size_t>(root)] = static_cast<uint16_t>(first);
        }
      }
    }
    const size_t corrals = corralRoot_.size();
    for (size_t r = 0; r < corrals; ++r) {
      const auto root = static_cast<size_t>(corralRootOf(static_cast<uint16_t>(r)));
      corralNeeded_[root] = static_cast<uint8_t>(corralNeeded_[root] | corralNeeded_[r]);
    }
    corralPushes_.assign(corrals, 0);
    corralOpen_.assign(corrals, 0);  // a fence item can be pushed out of it, or not now
    for (CellIndex item : current_) {
      int root = -1;
      for (int d = 0; d < kDirections && root < 0; ++d) {
        const int c = item + board_.step(d);
        if (inCorral(c)) root = corralRootOf(corralOf_[static_cast<size_t>(c)]);
      }
      if (root < 0) continue;
      const auto r = static_cast<size_t>(root);
      if (!board_.isGoal(item)) corralNeeded_[r] = 1;
      for (int d = 0; d < kDirections; ++d) {
        const int manCell = item - board_.step(d);
        const int target = item + board_.step(d);
        if (!board_.isFloor(target) || !board_.isFloor(manCell) || inCorral(manCell) ||
            board_.isDead(target)) {
          continue;
        }
        if (!inCorral(target) || !reached(manCell)) {
          corralOpen_[r] = 1;
        } else {
          ++corralPushes_[r];
        }
      }
    }
    for (size_t r = 0; r < corrals; ++r) {
      if (corralRoot_[r] == r && corralNeeded_[r] != 0 && !corralOpen_[r] &&
          corralPushes_[r] == 0) {
        return false;
      }
    }
    int best = -1;
    for (size_t r = 0; r < corrals; ++r) {
      if (corralRoot_[r] != r || corralOpen_[r] || !corralNeeded_[r]) continue;
      if (best < 0 || corralPushes_[r] < corralPushes_[static_cast<size_t>(best)]) {
        best = static_cast<int>(r);
      }
    }
    if (best < 0) return true;
    std::erase_if(candidates_, [&](const Candidate& c) {
      const int target = current_[c.item] + board_.step(c.dir);
      return !inCorral(target) || corralRootOf(corralOf_[static_cast<size_t>(target)]) != best;
    });
    return true;
  }

  int corralRootOf(uint16_t id) {
    while (corralRoot_[id] != id) {
      corralRoot_[id] = corralRoot_[corralRoot_[id]];
      id = corralRoot_[id];
    }
    return id;
  }

  const Board& board_;
  SearchMode mode_;
  // The search over features: its goal rooms and their macros.
  GoalRooms rooms_;
  RoomFilling filling_;
  bool macros_;
  ItemPaths paths_;
  std::vector<Push> macro_;
  size_t count_;
  FreezeDetector freeze_;
  PushLowerBound bound_;
  const SearchBudget* budget_ = nullptr;
  uint32_t costBound_ = 0;  // 0: none
  size_t explored_ = 0;
  size_t sinceCheck_ = 0;
  uint32_t solvedNode_ = kNoParent;
  std::vector<Impl*> partners_;       // the quick searches going the other way, to meet halfway
  Impl* met_ = nullptr;               // the one met
  uint32_t partnerNode_ = kNoParent;  // where they met, in the one met
  CellIndex startMan_ = 0;  // kPulls: the man's normal cell at the start, where the search ends
  bool full_ = false;       // out of memory or node numbers: the search cannot go on

  std::vector<std::unique_ptr<Node[]>> nodeBlocks_;
  std::vector<std::unique_ptr<CellIndex[]>> itemBlocks_;  // count_ cells per node, sorted
  size_t nodeCount_ = 0;
  std::vector<uint64_t> table_;  // entryOf the node, or 0 for an empty slot
  std::vector<uint64_t> open_;   // a heap of openKey values, least first

  // The search over features: a heap like open_ for each cell of the feature space, taken in
  // turn, and the features of the position being expanded.
  static constexpr uint32_t kAreaBits = 8;
  struct FeatureCell {
    uint32_t features;
    uint32_t order;  // the heap to take from next
    std::array<std::vector<uint64_t>, 2> open;
  };
  std::vector<FeatureCell> featureCells_;
  std::unordered_map<uint32_t, uint32_t> cellOfFeatures_;
  size_t turn_ = 0;
  uint32_t openCell_ = 0;  // where pushOpen puts a position
  uint32_t expanding_ = 0;
  size_t cellsBytes_ = 0;
  std::vector<uint32_t> regionStamp_;
  uint32_t regionNow_ = 0;
  std::vector<CellIndex> regionQueue_;

  std::vector<uint8_t> occupied_;
  std::vector<uint32_t> stamp_;
  uint32_t stampNow_ = 0;
  std::vector<int> dist_;
  std::vector<CellIndex> queue_;
  std::vector<uint32_t> corralStamp_;
  std::vector<uint16_t> corralOf_;
  std::vector<uint16_t> corralRoot_;
  std::vector<uint8_t> corralNeeded_;
  std::vector<uint8_t> corralOpen_;
  std::vector<uint32_t> corralPushes_;
  std::vector<CellIndex> corralQueue_;
  std::vector<std::vector<uint8_t>> reachPast_;  // by place: reachPast of it, once worked out
  std::vector<CellIndex> current_;
  std::vector<CellIndex> next_;
  std::vector<Candidate> candidates_;
  std::vector<uint64_t> itemKey_;
  std::vector<uint64_t> manKey_;
};

Search::Search(const Board& board, SearchMode mode) : impl_(std::make_unique<Impl>(board, mode)) {}
Search::~Search() = default;
void Search::setBound(uint32_t cost) {
  impl_->setBound(cost);
}
void Search::meet(Search& other) {
  impl_->meet(*other.impl_);
}
Search::Result Search::run(const SearchBudget& budget) {
  return impl_->run(budget);
}
std::vector<Push> Search::solution() const {
  return impl_->solution();
}
size_t Search::explored() const {
  return impl_->explored();
}
size_t Search::bytes() const {
  return impl_->bytes();
}

}  // namespace boxyard::levels
