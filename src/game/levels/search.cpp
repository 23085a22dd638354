#include "game/levels/search.h"

#include <algorithm>
#include <queue>

#include "game/levels/deadlock.h"
#include "game/levels/lower_bound.h"
#include "game/levels/mix.h"

namespace boxyard::levels {
namespace {

// Stored positions beyond this make the search give up whatever its expansion count, so a wide
// level cannot exhaust memory.
constexpr size_t kMaxStoredPositions = 24'000'000;

constexpr uint32_t kNoParent = UINT32_MAX;

// Expansions between two looks at the clock and the cancel flag: a few milliseconds at most.
constexpr size_t kStopCheckEvery = 256;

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

struct OpenEntry {
  uint32_t f;
  uint32_t h;
  uint32_t g;
  uint32_t node;
  // Lowest f first; among equals the one nearer the goal, which finds solutions sooner.
  bool operator<(const OpenEntry& o) const { return f != o.f ? f > o.f : h > o.h; }
};

class Search {
 public:
  Search(const Board& board, SearchMode mode)
      : board_(board),
        mode_(mode),
        count_(board.startItems().size()),
        freeze_(board),
        bound_(board),
        occupied_(static_cast<size_t>(board.cellCount()), 0),
        stamp_(static_cast<size_t>(board.cellCount()), 0),
        dist_(static_cast<size_t>(board.cellCount()), 0),
        itemKey_(static_cast<size_t>(board.cellCount())),
        manKey_(static_cast<size_t>(board.cellCount())) {
    for (size_t c = 0; c < itemKey_.size(); ++c) {
      itemKey_[c] = splitMix64(c * 2 + 1);
      manKey_[c] = splitMix64(c * 2 + 2 + (1ULL << 40));
    }
    table_.assign(1 << 16, 0);
  }

  SearchOutcome run(size_t maxExplored, const SearchStop& stop) {
    SearchOutcome out;
    std::vector<CellIndex> start = board_.startItems();
    std::sort(start.begin(), start.end());
    int h = bound_(start.data(), count_);
    if (h == PushLowerBound::kNoMatching) {
      out.kind = SearchOutcome::Kind::kExhausted;
      return out;
    }
    for (CellIndex c : start) occupied_[c] = 1;
    CellIndex man = mode_ == SearchMode::kMoves ? board_.startMan() : normalise(board_.startMan());
    for (CellIndex c : start) occupied_[c] = 0;
    addNode(start.data(), man, itemsHash(start.data()), 0, static_cast<uint16_t>(h), kNoParent, {});
    while (!open_.empty()) {
      OpenEntry e = open_.top();
      open_.pop();
      Node& node = nodes_[e.node];
      if (node.closed || e.g != node.g) continue;
      node.closed = 1;
      if (solved(e.node)) {
        out.kind = SearchOutcome::Kind::kSolved;
        out.pushes = pathTo(e.node);
        return out;
      }
      if (out.explored >= maxExplored || nodes_.size() >= kMaxStoredPositions) return out;
      // The clock and the flag are read now and then: each read costs more than an expansion.
      if (out.explored % kStopCheckEvery == 0) {
        if (stop.cancel != nullptr && stop.cancel->load(std::memory_order_relaxed)) {
          out.kind = SearchOutcome::Kind::kCancelled;
          return out;
        }
        if (stop.deadline && std::chrono::steady_clock::now() >= *stop.deadline) return out;
      }
      ++out.explored;
      expand(e.node);
    }
    out.kind = SearchOutcome::Kind::kExhausted;
    return out;
  }

 private:
  [[nodiscard]] const CellIndex* itemsOf(uint32_t node) const {
    return &items_[static_cast<size_t>(node) * count_];
  }

  uint64_t itemsHash(const CellIndex* items) const {
    uint64_t h = 0;
    for (size_t i = 0; i < count_; ++i) h ^= itemKey_[items[i]];
    return h;
  }

  bool solved(uint32_t node) const {
    const CellIndex* items = itemsOf(node);
    return std::all_of(items, items + count_, [&](CellIndex c) { return board_.isGoal(c); });
  }

  // Breadth-first walk over free cells from `from`, leaving each cell's distance in dist_ for the
  // cells stamped with the returned stamp. Returns the smallest cell reached as well.
  CellIndex walk(CellIndex from) {
    ++stampNow_;
    queue_.clear();
    queue_.push_back(from);
    stamp_[from] = stampNow_;
    dist_[from] = 0;
    CellIndex least = from;
    for (size_t head = 0; head < queue_.size(); ++head) {
      CellIndex c = queue_[head];
      least = std::min(least, c);
      for (int d = 0; d < kDirections; ++d) {
        int next = c + board_.step(d);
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

  bool reached(int cell) const { return stamp_[static_cast<size_t>(cell)] == stampNow_; }

  CellIndex normalise(CellIndex man) { return walk(man); }

  void expand(uint32_t index) {
    Node node = nodes_[index];
    current_.assign(itemsOf(index), itemsOf(index) + count_);
    for (CellIndex c : current_) occupied_[c] = 1;
    walk(node.man);
    // The walk's results are overwritten by the normalising walks below, so keep the pushes the
    // man can reach first.
    candidates_.clear();
    for (size_t i = 0; i < count_; ++i) {
      int item = current_[i];
      for (int d = 0; d < kDirections; ++d) {
        int manCell = item - board_.step(d);
        int target = item + board_.step(d);
        if (!reached(manCell) || !board_.isFloor(target) ||
            occupied_[static_cast<size_t>(target)] || board_.isDead(target)) {
          continue;
        }
        candidates_.push_back({i, d, static_cast<uint32_t>(dist_[static_cast<size_t>(manCell)])});
      }
    }
    uint64_t hashNow = node.hash ^ manKey_[node.man];
    for (const Candidate& c : candidates_) {
      CellIndex item = current_[c.item];
      auto target = static_cast<CellIndex>(item + board_.step(c.dir));
      occupied_[item] = 0;
      occupied_[target] = 1;
      if (!freeze_.isDeadlock(occupied_, target)) {
        next_ = current_;
        next_[c.item] = target;
        std::sort(next_.begin(), next_.end());
        CellIndex man = mode_ == SearchMode::kMoves ? item : normalise(item);
        uint32_t cost = mode_ == SearchMode::kMoves ? c.walk + 1 : 1;
        offer(hashNow ^ itemKey_[item] ^ itemKey_[target], man, node.g + cost, index,
              {item, c.dir});
      }
      occupied_[target] = 0;
      occupied_[item] = 1;
    }
    for (CellIndex c : current_) occupied_[c] = 0;
  }

  // A position reached by a push: new, or reached more cheaply than before, or neither.
  void offer(uint64_t hashItems, CellIndex man, uint32_t g, uint32_t parent, Push push) {
    uint64_t hash = hashItems ^ manKey_[man];
    size_t slot = find(hash, next_.data(), man);
    if (table_[slot] != 0) {
      Node& old = nodes_[table_[slot] - 1];
      if (old.closed || g >= old.g || mode_ == SearchMode::kGreedy) return;
      old.g = g;
      old.parent = parent;
      old.pushFrom = push.from;
      old.dir = static_cast<uint8_t>(push.dir);
      open_.push({g + old.h, old.h, g, table_[slot] - 1});
      return;
    }
    int h = bound_(next_.data(), count_);
    if (h == PushLowerBound::kNoMatching) return;
    addNode(next_.data(), man, hashItems, g, static_cast<uint16_t>(h), parent, push);
  }

  void addNode(const CellIndex* items, CellIndex man, uint64_t hashItems, uint32_t g, uint16_t h,
               uint32_t parent, Push push) {
    Node node;
    node.hash = hashItems ^ manKey_[man];
    node.parent = parent;
    node.g = g;
    node.h = h;
    node.man = man;
    node.pushFrom = push.from;
    node.dir = static_cast<uint8_t>(push.dir);
    auto index = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(node);
    items_.insert(items_.end(), items, items + count_);
    if ((nodes_.size() + 1) * 2 > table_.size()) grow();
    table_[find(node.hash, items, man)] = index + 1;
    uint32_t f = mode_ == SearchMode::kGreedy ? h : g + h;
    open_.push({f, h, g, index});
  }

  // The slot holding this position, or the empty slot where it belongs.
  size_t find(uint64_t hash, const CellIndex* items, CellIndex man) const {
    size_t mask = table_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      uint32_t entry = table_[slot];
      if (entry == 0) return slot;
      const Node& n = nodes_[entry - 1];
      if (n.hash == hash && n.man == man && std::equal(items, items + count_, itemsOf(entry - 1))) {
        return slot;
      }
    }
  }

  void grow() {
    std::vector<uint32_t> old;
    old.swap(table_);
    table_.assign(old.size() * 2, 0);
    size_t mask = table_.size() - 1;
    for (uint32_t entry : old) {
      if (entry == 0) continue;
      size_t slot = nodes_[entry - 1].hash & mask;
      while (table_[slot] != 0) slot = (slot + 1) & mask;
      table_[slot] = entry;
    }
  }

  std::vector<Push> pathTo(uint32_t node) const {
    std::vector<Push> pushes;
    for (uint32_t n = node; nodes_[n].parent != kNoParent; n = nodes_[n].parent) {
      pushes.push_back({nodes_[n].pushFrom, nodes_[n].dir});
    }
    std::reverse(pushes.begin(), pushes.end());
    return pushes;
  }

  struct Candidate {
    size_t item;
    int dir;
    uint32_t walk;
  };

  const Board& board_;
  SearchMode mode_;
  size_t count_;
  FreezeDetector freeze_;
  PushLowerBound bound_;
  std::vector<Node> nodes_;
  std::vector<CellIndex> items_;  // count_ cells per node, sorted
  std::vector<uint32_t> table_;   // node index + 1, or 0 for an empty slot
  std::priority_queue<OpenEntry> open_;
  std::vector<uint8_t> occupied_;
  std::vector<uint32_t> stamp_;
  uint32_t stampNow_ = 0;
  std::vector<int> dist_;
  std::vector<CellIndex> queue_;
  std::vector<CellIndex> current_;
  std::vector<CellIndex> next_;
  std::vector<Candidate> candidates_;
  std::vector<uint64_t> itemKey_;
  std::vector<uint64_t> manKey_;
};

}  // namespace

SearchOutcome runSearch(const Board& board, SearchMode mode, size_t maxExplored,
                        const SearchStop& stop) {
  return Search(board, mode).run(maxExplored, stop);
}

}  // namespace boxyard::levels
