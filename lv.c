#include <libdeflate.h>
#include <zlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
static double now(){struct timespec t;clock_gettime(CLOCK_MONOTONIC,&t);return t.tv_sec*1e3+t.tv_nsec/1e6;}
int main(int c,char**v){FILE*f=fopen(v[1],"rb");static char buf[1<<20];size_t n=fread(buf,1,sizeof buf,f);static char out[1<<20];
 for(int l=1;l<=12;l++){struct libdeflate_compressor*p=libdeflate_alloc_compressor(l);size_t s=0;double t0=now();for(int i=0;i<200;i++)s=libdeflate_zlib_compress(p,buf,n,out,sizeof out);double t=(now()-t0)/200;printf("ld%2d %6zu %.3f ms\n",l,s,t);libdeflate_free_compressor(p);}
 for(int l=6;l<=9;l++){double t0=now();uLongf s=0;for(int i=0;i<200;i++){s=sizeof out;compress2((Bytef*)out,&s,(Bytef*)buf,n,l);}printf("z%d %6lu %.3f ms\n",l,s,(now()-t0)/200);}
}
