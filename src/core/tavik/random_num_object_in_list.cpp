#include "core/tavik/random_num_object_in_list.h"

#include "engine/base/random.h"

namespace lumora {

RandomNumObjectInList::RandomNumObjectInList(int totalObject) : _totalObject(totalObject) {
  for (int i = 0; i < _totalObject; ++i) _indexObject.push_back(i);
  ShuftList();
}

// Each position draws over the whole bag, so some orders are a little likelier than others.
void RandomNumObjectInList::ShuftList() {
  for (int i = 0; i < _totalObject; ++i) SwapValue(Random::Range(0, _totalObject), i);
}

int RandomNumObjectInList::GetNextIndexObjectRandom() {
  if (_currentIndexObject >= _totalObject) return -1;
  SwapValue(Random::Range(_currentIndexObject, _totalObject), _currentIndexObject);
  return _indexObject[_currentIndexObject++];
}

void RandomNumObjectInList::SwapValue(int a, int b) {
  std::swap(_indexObject.at(a), _indexObject.at(b));
}

}  // namespace lumora
