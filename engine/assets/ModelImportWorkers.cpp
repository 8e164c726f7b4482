/*
 * Keeps the list of running jobs: Start enters a job, and Finish or the reset hook takes it out
 * and joins its thread.
 */
#include "engine/assets/ModelImportWorkers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<ModelImportWorkers::Job>>& Running() {
  static std::vector<std::shared_ptr<ModelImportWorkers::Job>> jobs;
  return jobs;
}

void StopAll() {
  auto jobs = std::move(Running());
  Running().clear();
  // The flag goes up on all jobs before the first join, so the workers wind down together rather
  // than in turn.
  for (auto& job : jobs) job->stopped = true;
  for (auto& job : jobs)
    if (job->thread.joinable()) job->thread.join();
}

void HookOnce() {
  static bool hooked = [] {
    AddResetHook(StopAll);
    AddShutdownHook(StopAll);
    return true;
  }();
  (void)hooked;
}

}  // namespace

std::shared_ptr<ModelImportWorkers::Job> ModelImportWorkers::Start(
    std::function<void(const std::shared_ptr<Job>&)> work) {
  HookOnce();
  auto job = std::make_shared<Job>();
  Running().push_back(job);
  // The thread holds the job too, so the stopped flag outlives the list entry.
  job->thread = std::thread([job, work = std::move(work)] { work(job); });
  return job;
}

void ModelImportWorkers::Finish(const std::shared_ptr<Job>& job) {
  auto& jobs = Running();
  auto it = std::find(jobs.begin(), jobs.end(), job);
  if (it == jobs.end()) return;  // a reset joined it already
  jobs.erase(it);
  if (job->thread.joinable()) job->thread.join();
}

}  // namespace Engine
