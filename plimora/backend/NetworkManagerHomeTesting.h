// The fixture of the home, ground and storage tests: the callback client's fixture plus a space
// server on the dev backend that keeps each user's twin home, grounds and five storage slots with
// their uploaded files, serves those files under "files/", and answers as the backend does
// (404 without a twin home, "10604" without grounds, "10611" before the storage exists). Tests only.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/editing/HomeJsonManager.h"

namespace Plimora::Network {

class SpaceServer {
 public:
  struct Ground {
    std::string seqNo, typeCode, name, filePath;
  };
  struct Slot {
    bool open = false;
    std::string filePath, imagePath;
  };
  struct User {
    std::optional<std::string> twinHomePath;
    std::vector<Ground> grounds;
    bool storageCreated = false;
    Slot slots[5];
  };

  explicit SpaceServer(Dev::DevBackend& backend) : backend_(backend) {
    backend.ServeFiles("files/", files_.path());
    Install();
  }

  // Server-side state, for a test to arrange and read (main thread, between requests).
  User& UserOf(const std::string& seqNo) {
    std::lock_guard lock(mutex_);
    return users_[seqNo];
  }
  // Puts a file on the server and names its relative download path ("/files/...").
  std::string PutFile(const std::string& name, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    return PutFileLocked(name, bytes);
  }
  std::string FileText(const std::string& relativePath) const {
    return Engine::TestTempFolder::Read(files_.path() / relativePath.substr(std::string("/files/").size()));
  }
  std::string AbsoluteUrl(const std::string& relativePath) const { return backend_.BaseUrl() + relativePath.substr(1); }
  // Adds a ground with its home JSON, as another client would have uploaded it.
  void AddGround(const std::string& seqNo, const std::string& typeCode, const std::string& name,
                 const std::string& homeJson) {
    std::lock_guard lock(mutex_);
    const std::string id = std::to_string(nextSeq_++);
    const std::string body = nlohmann::json{{"Homejson", homeJson}}.dump();
    users_[seqNo].grounds.push_back({id, typeCode, name, PutFileLocked(seqNo + "_" + id + ".ground", body)});
  }

 private:
  using Reply = Dev::Reply;
  using Request = Dev::RecordedRequest;

  std::string PutFileLocked(const std::string& name, const std::string& bytes) {
    Engine::TestTempFolder::Write(files_.path() / name, bytes);
    return "/files/" + name;
  }
  static std::string Field(const Request& r, const char* name) { return r.Field(name).value_or(""); }
  static nlohmann::ordered_json GroundJson(const Ground& g) {
    return {{"groundSeqNo", g.seqNo}, {"groundTypeCode", g.typeCode}, {"groundName", g.name},
            {"groundFilePath", g.filePath}};
  }
  // Every handler answers under the lock, as one server would.
  void On(const char* path, std::function<Reply(const Request&, User&)> answer) {
    backend_.Handle(path, [this, answer](const Request& r) {
      if (r.BearerToken().value_or("").empty()) return Reply::HttpError(401, 10108, "no token");
      std::lock_guard lock(mutex_);
      return answer(r, users_[Field(r, "userSeqNo")]);
    });
  }
  const Dev::FilePart* Upload(const Request& r, const char* name) const { return r.File(name); }

  void Install() {
    On("Space/GetTwinHome", [this](const Request&, User& u) {
      if (!u.twinHomePath) return Reply::HttpError(404, 10601, "no twin home");
      return Reply::Envelope(200, "ok", {{"homeSeqNo", "1"}, {"homeFilePath", AbsoluteUrl(*u.twinHomePath)}});
    });
    auto saveHome = [this](const Request& r, User& u) {
      const Dev::FilePart* file = Upload(r, "userHomeFile");
      if (!file) return Reply::HttpError(400, 10100, "no file");
      u.twinHomePath = PutFileLocked(Field(r, "userSeqNo") + "_home.json", file->bytes);
      return Reply::Envelope(200, "ok");
    };
    On("Space/CreateTwinHome", saveHome);
    On("Space/SetTwinHome", [saveHome](const Request& r, User& u) {
      if (!u.twinHomePath) return Reply::HttpError(404, 10601, "no twin home");
      return saveHome(r, u);
    });
    On("Space/GetGroundList", [](const Request&, User& u) {
      if (u.grounds.empty()) return Reply::HttpError(400, 10604, "no ground");
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const Ground& g : u.grounds) list.push_back(GroundJson(g));
      return Reply::Envelope(200, "ok", {{"groundResult", list}});
    });
    On("Space/CreateGround", [this](const Request& r, User& u) {
      const std::string id = std::to_string(nextSeq_++);
      const Dev::FilePart* file = Upload(r, "groundFile");
      u.grounds.push_back({id, Field(r, "groundTypeCode"), Field(r, "groundName"),
                           PutFileLocked(Field(r, "userSeqNo") + "_" + id + ".ground", file ? file->bytes : "")});
      return Reply::Envelope(200, "ok");
    });
    On("Space/SetGround", [this](const Request& r, User& u) {
      for (Ground& g : u.grounds) {
        if (g.seqNo != Field(r, "groundSeqNo")) continue;
        const Dev::FilePart* file = Upload(r, "groundFile");
        g.filePath = PutFileLocked(Field(r, "userSeqNo") + "_" + g.seqNo + ".ground", file ? file->bytes : "");
        return Reply::Envelope(200, "ok");
      }
      return Reply::HttpError(404, 10605, "no such ground");
    });
    On("Space/DeleteGround", [](const Request& r, User& u) {
      std::erase_if(u.grounds, [&](const Ground& g) { return g.seqNo == Field(r, "groundSeqNo"); });
      return Reply::Envelope(200, "ok");
    });
    On("Space/CreateGroundFamilyHome", [this](const Request& r, User& u) {
      const std::string id = std::to_string(nextSeq_++);
      const std::string body = nlohmann::json{{"Homejson", "{\"family\":" + Field(r, "familySeqNo") + "}"}}.dump();
      Ground made{id, "4702", Field(r, "familySeqNo") + "_FamilyHome.json",
                  PutFileLocked(Field(r, "userSeqNo") + "_" + id + ".ground", body)};
      u.grounds.push_back(made);
      return Reply::Envelope(200, "ok", GroundJson(made));
    });
    InstallStorage();
  }

  void InstallStorage() {
    On("Space/CreateSpaceStorage", [](const Request&, User& u) {
      u.storageCreated = true;
      return Reply::Envelope(200, "ok");
    });
    On("Space/GetSpaceStorage", [](const Request& r, User& u) {
      if (!u.storageCreated) return Reply::HttpError(400, 10611, "no storage");
      nlohmann::ordered_json result{{"userSeqNo", Field(r, "userSeqNo")}};
      for (int i = 0; i < 5; ++i) {
        const std::string n = "spaceStorage" + std::to_string(i + 1);
        result[n + "OpenYn"] = u.slots[i].open ? "Y" : "N";
        result[n + "FilePath"] = u.slots[i].filePath;
        result[n + "ImageFilePath"] = u.slots[i].imagePath;
      }
      return Reply::Envelope(200, "ok", result);
    });
    On("Space/SetSpaceStorage", [this](const Request& r, User& u) {
      const int n = std::stoi(Field(r, "spaceStorageNo"));
      if (n < 1 || n > 5 || !u.slots[n - 1].open) return Reply::HttpError(400, 10612, "closed slot");
      const std::string prefix = Field(r, "userSeqNo") + "_slot" + std::to_string(n);
      if (const Dev::FilePart* file = Upload(r, "spaceStorageFile"))
        u.slots[n - 1].filePath = PutFileLocked(prefix + ".space", file->bytes);
      if (const Dev::FilePart* image = Upload(r, "spaceStorageImageFile"))
        u.slots[n - 1].imagePath = PutFileLocked(prefix + ".png", image->bytes);
      return Reply::Envelope(200, "ok");
    });
    auto setOpen = [](bool open) {
      return [open](const Request& r, User& u) {
        const int n = std::stoi(Field(r, "spaceStorageNo"));
        if (n < 1 || n > 5) return Reply::HttpError(400, 10612, "no slot");
        u.slots[n - 1] = Slot{open, open ? u.slots[n - 1].filePath : "", open ? u.slots[n - 1].imagePath : ""};
        return Reply::Envelope(200, "ok");
      };
    };
    On("Space/SetSpaceStorageOpen", setOpen(true));
    On("Space/DeleteSpaceStorageOpen", setOpen(false));
  }

  Dev::DevBackend& backend_;
  Engine::TestTempFolder files_;
  std::mutex mutex_;
  std::map<std::string, User> users_;
  int nextSeq_ = 100;
};

class NetworkManagerHomeTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    server = std::make_unique<SpaceServer>(backend);
  }
  void TearDown() override {
    backend.Stop();
    server.reset();
    NetworkManagerTest::TearDown();
  }

  // Waits for a success or failure action; which one ran.
  struct Done {
    int successes = 0, failures = 0;
    std::function<void()> Success() {
      return [this] { ++successes; };
    }
    std::function<void()> Failure() {
      return [this] { ++failures; };
    }
    bool Any() const { return successes + failures > 0; }
  };
  bool Settle(const Done& done) { return TickUntil([&] { return done.Any(); }); }
  // Lets replies that nobody waits for land, and what they start: until no request has been in
  // flight for a few frames.
  void Drain() {
    engine.Frames(30);
    int quiet = 0;
    engine.FramesUntilInRealTime([&] {
      quiet = Engine::WebRequest::TEST_InFlight() == 0 ? quiet + 1 : 0;
      return quiet >= 3;
    });
  }
  std::string Seq() { return Client().UserSeqNo(); }
  static std::filesystem::path Home() { return HomeJsonManager::HomeFolderPath(); }
  static void WriteLocal(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    Engine::TestTempFolder::Write(file, text);
  }
  static std::string ReadLocal(const std::filesystem::path& file) { return Engine::TestTempFolder::Read(file); }
  static bool Exists(const std::filesystem::path& file) { return std::filesystem::exists(file); }

  std::unique_ptr<SpaceServer> server;
};

}  // namespace Plimora::Network
