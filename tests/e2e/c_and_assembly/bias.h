/* Gives BIAS the value 1 in each file that includes this header. */
#define BIAS 1
