/*
 * Splits the unit sphere into the cells nearest to scattered sites and roughens the borders
 * between them. CrackSphere scatters the sites, asks Borders for each cell's neighbours in order,
 * names each corner by its three sites and joins successive corners with Crack. Cells are built
 * one by one and share no points, so neighbours match only because corners and cracks are computed
 * from sorted site numbers and the seed.
 */
#include "bake/model/surfaces/crack_pattern.h"

#include <array>

#include "engine/core/random_source.h"

namespace eggshelf::modelling {
namespace {

// Doubles, because neighbours must come to the same answer about where their corners are.
using Direction = glm::dvec3;
// The three sites whose cells meet in a corner, in rising order.
using CornerId = std::array<int, 3>;

// A sunflower's spiral, shaken until no pattern shows.
std::vector<Direction> ScatterSites(const CrackSettings& settings) {
  constexpr float kGoldenAngle = 2.39996323f;
  constexpr float kShake = 0.5f;
  // The side of a square with one cell's share of the sphere's area: about 0.51 for 48 cells, so a
  // site is shaken by up to about 0.26.
  const float spacing = std::sqrt(4 * kPi / settings.cells);
  RandomSource random(settings.seed);
  std::vector<Direction> sites;
  for (int i = 0; i < settings.cells; ++i) {
    // Even steps in height give bands of equal area. The half step keeps sites off the poles: 48
    // cells run from 0.979 to -0.979.
    const float y = 1 - (2 * i + 1.f) / settings.cells;
    const float radius = std::sqrt(1 - y * y);
    const Vec3 even(radius * std::cos(i * kGoldenAngle), y, radius * std::sin(i * kGoldenAngle));
    sites.push_back(glm::normalize(Direction(even + random.InsideUnitSphere() * spacing * kShake)));
  }
  return sites;
}

// The sites whose cells border on this one's, in order around it. It starts from a huge square in
// the tangent plane and cuts off whatever is nearer to another site.
std::vector<int> Borders(const std::vector<Direction>& sites, int own) {
  struct Side {
    Direction start;
    // The site across the side that begins at `start`; -1 marks a side of the starting square.
    int beyond = -1;
  };
  constexpr double kHuge = 1000;
  const Direction site = sites[own];
  const Direction across = kHuge * glm::normalize(glm::cross(site, Direction(0.3, 0.1, 0.9)));
  const Direction along = glm::cross(site, across);
  std::vector<Side> sides = {{site + across}, {site + along}, {site - across}, {site - along}};
  for (int other = 0; other < std::ssize(sites); ++other) {
    if (other == own) continue;
    std::vector<Side> kept;
    for (size_t i = 0; i < sides.size(); ++i) {
      const Direction from = sides[i].start, to = sides[(i + 1) % sides.size()].start;
      // Sites have unit length, so this is positive where a point is nearer to `site` and zero
      // halfway between the two.
      const double a = glm::dot(from, site - sites[other]), b = glm::dot(to, site - sites[other]);
      if (a >= 0) kept.push_back(sides[i]);
      if ((a >= 0) == (b >= 0)) continue;
      // Where the outline leaves the kept half, the new side is the cut itself and borders on
      // `other`. Where it comes back, the rest of the old side goes on with its old neighbour. The
      // signs differ here, so the divisor is not zero.
      kept.push_back({glm::mix(from, to, a / (a - b)), a >= 0 ? other : sides[i].beyond});
    }
    sides = std::move(kept);
  }
  std::vector<int> borders;
  // A -1 left over from the square would make `at` throw in CornerAt.
  for (const Side& side : sides) borders.push_back(side.beyond);
  return borders;
}

CornerId Sorted(CornerId corner) {
  std::ranges::sort(corner);
  return corner;
}

Vec3 CornerAt(const std::vector<Direction>& sites, CornerId corner) {
  const Direction a = sites.at(corner[0]), b = sites.at(corner[1]), c = sites.at(corner[2]);
  // The normal of the plane through three sites is equally far from all of them; of its two
  // directions, the one on the sites' side is the corner.
  const Direction normal = glm::normalize(glm::cross(b - a, c - a));
  return glm::dot(normal, a) > 0 ? normal : -normal;
}

// Both ends included. It is always walked from the lower corner, whichever cell asks.
std::vector<Vec3> Crack(const std::vector<Direction>& sites, CornerId from, CornerId to,
                        const CrackSettings& settings) {
  if (to < from) {
    const std::vector<Vec3> backward = Crack(sites, to, from, settings);
    return {backward.rbegin(), backward.rend()};
  }
  const Vec3 start = CornerAt(sites, from), end = CornerAt(sites, to);
  const float length = glm::distance(start, end);
  // A length of 0.3 with a step of 0.11 gives 3 steps and so 2 kinks. A crack no longer than one
  // step stays straight.
  const int steps = std::ceil(length / settings.step);
  const Vec3 aside = Normalized(glm::cross(start, end));
  uint64_t seed = settings.seed;
  // Both corners enter the seed, so each crack has its own kinks and yields them again for the
  // cell on its other side.
  for (int i = 0; i < 3; ++i) seed = (seed * 1009 + from[i]) * 1009 + to[i];
  RandomSource random(seed);
  float side = random.Value() < 0.5f ? -1 : 1;
  std::vector<Vec3> points = {start};
  for (int step = 1; step < steps; ++step, side = -side) {
    // Kinks shift by at most a fifth of a step, so they cannot overtake one another.
    const float along = (step + random.Range(-0.2f, 0.2f)) / steps;
    const float stray = side * random.Range(0.1f, 1.f) * settings.jag * length / steps;
    points.push_back(glm::normalize(glm::mix(start, end, along) + aside * stray));
  }
  points.push_back(end);
  return points;
}

}  // namespace

std::vector<CrackCell> CrackSphere(const CrackSettings& settings) {
  const std::vector<Direction> sites = ScatterSites(settings);
  std::vector<CrackCell> cells(sites.size());
  for (int own = 0; own < std::ssize(sites); ++own) {
    CrackCell& cell = cells[own];
    cell.neighbours = Borders(sites, own);
    const int count = static_cast<int>(cell.neighbours.size());
    const auto corner = [&](int i) {
      // Corner i lies between neighbours i and i + 1, so the crack from it to the next corner
      // borders on neighbour i + 1.
      return Sorted({own, cell.neighbours[i % count], cell.neighbours[(i + 1) % count]});
    };
    for (int i = 0; i < count; ++i) {
      const std::vector<Vec3> crack = Crack(sites, corner(i), corner(i + 1), settings);
      // The last point is left out because the next crack starts with it; the rim closes from its
      // end to its start.
      cell.rim.insert(cell.rim.end(), crack.begin(), crack.end() - 1);
      cell.corners.push_back(crack.front());
      // Weighted by length, so that a cluster of short sides does not pull the middle towards it.
      cell.middle += (crack.front() + crack.back()) * glm::distance(crack.front(), crack.back());
    }
    cell.middle = glm::normalize(cell.middle);
  }
  return cells;
}

}  // namespace eggshelf::modelling
