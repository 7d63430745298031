// Scores and achievements on the device's social service. The game does not use it.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

// As it stands, the form for a device that has none: nobody is signed in.
class SocialService {
 public:
  using Answer = std::function<void(bool success)>;

  virtual ~SocialService() = default;

  virtual bool IsLocalUserAuthenticated() const { return false; }
  virtual void ShowAchievements() {}
  virtual void ReportScore(int64_t, const std::string& /*board*/, Answer answer) { answer(false); }
  virtual void ReportProgress(const std::string& /*achievement*/, double, Answer answer) {
    answer(false);
  }
};

class IOSGameCenter : public Behaviour {
 public:
  enum class enumLoginStatus { NotLogin, Loging, Loged };
  using AchievementAnswer = std::function<void(bool, const std::string&, int, double)>;

  static inline Ref<IOSGameCenter> _this;

  // Signing in is the device's business, so this never answers.
  void SignInManual(std::function<void(bool)> signInCallBack);
  bool IsAuthenticated();
  void ShowLeaderBoard(const std::string& /*leaderBoardId*/) {}
  void ShowAchivementBoard();
  void ReportScore(int64_t score, const std::string& leaderBoardID);
  void ReportAchivement(const std::string& achivementId, int index, double progress,
                        AchievementAnswer onComplete);
  void OpenGamecenterCompleteBanner() {}

  enumLoginStatus loginStatus = enumLoginStatus::NotLogin;
  std::unique_ptr<SocialService> service = std::make_unique<SocialService>();

 private:
  void Awake() override { _this = this; }
  bool IsLoged() const { return loginStatus == enumLoginStatus::Loged; }
};

// The place for saves in the cloud.
class IOSIcloud : public Behaviour {};

}  // namespace lumora
