#pragma once
// RobotsTxtChecker: the check of a robots.txt file (document kind 20). It reads the job's document line by line as
// records of "name: value" fields, reports layout and grammar problems, repeated user agents and bad values, and
// never stops early. Every problem is a message of the engine; an exception raised inside is raised again with
// "2015031901: " in front of its text.
class ValEngine;

class RobotsTxtChecker {
public:
  explicit RobotsTxtChecker(ValEngine &engine) : engine(engine) {}
  // The pass over the job's document.
  void run();

private:
  ValEngine &engine;
};
