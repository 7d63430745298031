// What the road importer knows of each obstacle: its id in a design, its size and its shape.
#pragma once

#include "engine/scene/behaviour.h"
#include "track/tools/matrix_utils.h"

namespace lumora {

class ObstacleDefine : public Behaviour {
 public:
  static constexpr const char* _hintJump = "_hintJump";

  ObstacleDefine() = default;
  ObstacleDefine(std::string id, std::string name, int w, int h, TextGrid matrix)
      : _id(std::move(id)), _name(std::move(name)), _w(w), _h(h), _matrix(std::move(matrix)) {}
  void Describe(Fields& f) override;

  std::string _id, _name;
  int _w = 0, _h = 0;  // Lanes and rows.
  int _numCell = 0;
  TextGrid _matrix;
  std::vector<Ref<Object>> _listPrefab;
};

struct ObstacleDefineSO {
  void Describe(Fields& f);

  // The first whose id contains `id`.
  Ref<ObstacleDefine> GetObstacleDefineById(std::string_view id) const;
  // Lists the templates in the folder MapReader::PathObstacleDefine, by name.
  void FetchAllObstacle();
  // A square of the longer side. A shape that does not fit is a Fault that names its line.
  TextGrid GetObstacleMatrix(std::string_view id, int w, int h) const;
  static void CreateZeroMatrix(TextGrid& grid);

  std::string _fileObstacleMatrix;  // The shapes' text itself.
  std::vector<Ref<ObstacleDefine>> listDefine;
};

}  // namespace lumora
