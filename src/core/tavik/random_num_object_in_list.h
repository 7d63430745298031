// A shuffled bag of the indices 0 to n - 1, for drawing without repeats.
#pragma once

#include <vector>

namespace lumora {

class RandomNumObjectInList {
 public:
  explicit RandomNumObjectInList(int totalObject);

  void ShuftList();
  // The entry at a position of the shuffled order.
  int GetIndexValue(int position) const { return _indexObject.at(position); }
  // Every index once, then -1.
  int GetNextIndexObjectRandom();
  void SwapValue(int a, int b);

 private:
  std::vector<int> _indexObject;
  int _currentIndexObject = 0;
  int _totalObject;
};

}  // namespace lumora
